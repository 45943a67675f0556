#pragma once
// A system that gives no more threads, for the tests of a search refused for
// want of one. The stack a new thread gets by default is made larger than
// the whole address space, so pthread_create (and std::thread with it) fails
// with EAGAIN, as when the system is out of threads. Unlike RLIMIT_NPROC,
// this also holds for root.
#include <pthread.h>
#include <sys/resource.h>

#include <cstddef>

namespace tabulon::testy {

inline constexpr std::size_t kStohBezVlaken = std::size_t{1} << 47;

// In this process, while the object lives.
class TBezVlaken {
public:
    TBezVlaken() {
        pthread_getattr_default_np(&puvodni_);
        pthread_attr_t a;
        pthread_attr_init(&a);
        pthread_attr_setstacksize(&a, kStohBezVlaken);
        pthread_setattr_default_np(&a);
        pthread_attr_destroy(&a);
    }
    ~TBezVlaken() {
        pthread_setattr_default_np(&puvodni_);
        pthread_attr_destroy(&puvodni_);
    }
    TBezVlaken(const TBezVlaken&) = delete;
    TBezVlaken& operator=(const TBezVlaken&) = delete;

private:
    pthread_attr_t puvodni_;
};

// In the programs this process starts while the object lives: their threads'
// default stack comes from RLIMIT_STACK. False from Plati() when the hard
// limit does not allow it.
class TPotomciBezVlaken {
public:
    TPotomciBezVlaken() {
        getrlimit(RLIMIT_STACK, &puvodni_);
        rlimit r = puvodni_;
        r.rlim_cur = kStohBezVlaken;
        plati_ = (r.rlim_max == RLIM_INFINITY || r.rlim_max >= r.rlim_cur) && setrlimit(RLIMIT_STACK, &r) == 0;
    }
    ~TPotomciBezVlaken() {
        if (plati_) setrlimit(RLIMIT_STACK, &puvodni_);
    }
    TPotomciBezVlaken(const TPotomciBezVlaken&) = delete;
    TPotomciBezVlaken& operator=(const TPotomciBezVlaken&) = delete;
    bool Plati() const { return plati_; }

private:
    rlimit puvodni_{};
    bool plati_ = false;
};

}  // namespace tabulon::testy
