#include "plataforma/controles/dobles.h"

#include <QResource>

// The resource file that artwork/incrustar.cmake compiles into quintara_arte.
extern "C" const unsigned char quintara_arte_doble[];

namespace plataforma {

void RegistrarDobles() {
    static const bool registrados = QResource::registerResource(quintara_arte_doble);
    (void)registrados;
}

}  // namespace plataforma
