#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace engine {

/// Owns a file descriptor; false when the call that made it failed.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    static Descriptor ofDirectory(const std::string& path) {
        return Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }

    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

}  // namespace engine
