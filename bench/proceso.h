// A program under measure: started in its own folder, read through /proc,
// ended by a signal.
#pragma once

#include <sys/types.h>

#include <string>

class Proceso {
  public:
    // Starts `programa` with `carpeta` as its current directory, on the
    // display we were given; its standard output goes to /dev/null.
    Proceso(const std::string& programa, const std::string& carpeta);
    ~Proceso();  // SIGTERM, then waits for it
    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    pid_t pid() const { return pid_; }
    bool Vivo() const;
    long RssKiB() const;      // VmRSS; -1 when unreadable
    long long Ticks() const;  // user + system CPU, in clock ticks; -1 when unreadable
    // CPU time of all its threads so far, to the nanosecond (the scheduler's
    // own count); -1 when unreadable.
    double CpuMs() const;

  private:
    pid_t pid_ = -1;
    mutable bool recogido_ = false;  // reaped: its pid may belong to another process now
};
