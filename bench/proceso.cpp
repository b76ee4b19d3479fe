#include "proceso.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

Proceso::Proceso(const std::string& programa, const std::string& carpeta) {
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ > 0) return;
    // Measured on the X display in DISPLAY, where the map is watched, whatever
    // the caller's platform setting: in a Wayland session (WAYLAND_DISPLAY
    // set) Qt would otherwise pick its Wayland plugin, and no X window would
    // ever be mapped.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const int nulo = open("/dev/null", O_WRONLY);
    if (nulo >= 0) dup2(nulo, STDOUT_FILENO);
    if (chdir(carpeta.c_str()) != 0) _exit(126);
    execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

Proceso::~Proceso() {
    if (recogido_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

bool Proceso::Vivo() const {
    if (!recogido_ && waitpid(pid_, nullptr, WNOHANG) == pid_) recogido_ = true;
    return !recogido_;
}

long Proceso::RssKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string linea;
    while (std::getline(status, linea))
        if (linea.rfind("VmRSS:", 0) == 0) return std::stol(linea.substr(6));
    return -1;
}

long long Proceso::Ticks() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string todo((std::istreambuf_iterator<char>(stat)), {});
    // The name in parentheses may hold spaces; the fields count from after it.
    const auto cierre = todo.rfind(')');
    if (cierre == std::string::npos) return -1;
    std::istringstream campos(todo.substr(cierre + 2));
    std::string campo;
    long long utime = 0, stime = 0;
    for (int n = 3; n <= 15 && campos >> campo; ++n) {
        if (n == 14) utime = std::stoll(campo);
        if (n == 15) stime = std::stoll(campo);
    }
    return utime + stime;
}

double Proceso::CpuMs() const {
    std::error_code error;
    const std::filesystem::path hilos = "/proc/" + std::to_string(pid_) + "/task";
    double ns = 0;
    bool alguno = false;
    for (const auto& hilo : std::filesystem::directory_iterator(hilos, error)) {
        std::ifstream schedstat(hilo.path() / "schedstat");
        double enCpu = 0;
        if (schedstat >> enCpu) ns += enCpu, alguno = true;
    }
    return alguno ? ns / 1e6 : -1;
}
