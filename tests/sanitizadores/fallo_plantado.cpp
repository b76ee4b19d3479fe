// One fault of the kind named on the command line, for the sanitizer build to
// report: the build is optimised, so each is planted where the optimiser
// cannot prove it away or drop it: sizes and values come from the command
// line, the faulty functions are never inlined, and what they read is stored
// to a volatile.
//   fallo_plantado desborde|liberada|entero N
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

volatile int sumidero;

// Reads one element past the end of an array of n on the heap.
[[gnu::noinline]] int LeerTrasElFinal(int n) {
    int* const v = new int[static_cast<unsigned>(n)]();
    int* volatile desde = v;  // the optimiser cannot see which element is read
    const int leido = desde[n];
    delete[] v;
    return leido;
}

// Reads the first element of an array of n after it was freed.
[[gnu::noinline]] int LeerTrasLiberar(int n) {
    int* const v = new int[static_cast<unsigned>(n)]();
    int* volatile despues = v;
    delete[] v;
    return despues[0];
}

// Adds n to the largest int: overflows for any n above 0.
[[gnu::noinline]] int SumarAlMayor(int n) { return INT_MAX + n; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fallo_plantado desborde|liberada|entero N\n", stderr);
        return 2;
    }
    const int n = std::atoi(argv[2]);
    if (std::strcmp(argv[1], "desborde") == 0)
        sumidero = LeerTrasElFinal(n);
    else if (std::strcmp(argv[1], "liberada") == 0)
        sumidero = LeerTrasLiberar(n);
    else if (std::strcmp(argv[1], "entero") == 0)
        sumidero = SumarAlMayor(n);
    else
        return 2;
    std::puts("no fault was reported");
    return 0;
}
