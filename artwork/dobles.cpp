#include "dobles.h"

#include <QResource>

// The resource file that incrustar.cmake compiles in.
extern "C" const unsigned char quintara_arte_doble[];

namespace arte {

void RegistrarDobles() {
    static const bool registrados = QResource::registerResource(quintara_arte_doble);
    (void)registrados;
}

}  // namespace arte
