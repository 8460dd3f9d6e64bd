#include "fontpreload.h"

#include <mutex>
#include <thread>

#include <dlfcn.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

// The toolkit has loaded the font configuration library already where it uses one; it is looked
// up among the loaded libraries only, never searched for on disk.
using FcInitFunction = int (*)();

FcInitFunction loadedFcInit() {
    return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
}

class Preload {
  public:
    ~Preload() { await(); }

    void start() {
        const std::lock_guard lock(mutex_);
        if (reader_.joinable()) {
            return;
        }
        if (const FcInitFunction fcInit = loadedFcInit()) {
            reader_ = std::thread([fcInit] { fcInit(); });
        }
    }

    void await() {
        const std::lock_guard lock(mutex_);
        if (reader_.joinable()) {
            reader_.join();
#if defined(__GLIBC__)
            // The reading thread had a heap of its own; what it freed goes back to the system
            // rather than staying in the program's memory for its whole life.
            malloc_trim(0);
#endif
        }
    }

  private:
    std::mutex mutex_;
    std::thread reader_;
};

Preload& preload() {
    static Preload instance;
    return instance;
}

} // namespace

void preloadFontConfiguration() {
    preload().start();
}

void awaitFontConfiguration() {
    preload().await();
}

} // namespace platform
