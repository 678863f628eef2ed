// A folder made read-only for the test's process, for root too.
#pragma once

#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vorna::test {

// Makes a folder read-only for this process until the end of the scope, for root too: its write
// permission taken away or, where the process may mount, the folder bound over itself read-only
// in a mount namespace of the process's own. `päällä` tells whether it took.
struct VainLuettava {
    std::filesystem::path kansio;
    bool liitetty = false;
    bool päällä = false;

    explicit VainLuettava(std::filesystem::path k) : kansio(std::move(k))
    {
        namespace fs = std::filesystem;
        fs::permissions(kansio, fs::perms::owner_write, fs::perm_options::remove);
        if (::access(kansio.c_str(), W_OK) != 0) {
            päällä = true;
            return;
        }
        liitetty = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount(kansio.c_str(), kansio.c_str(), nullptr, MS_BIND, nullptr) == 0;
        päällä = liitetty
            && ::mount(nullptr, kansio.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
            && ::access(kansio.c_str(), W_OK) != 0;
    }
    ~VainLuettava()
    {
        if (liitetty)
            ::umount2(kansio.c_str(), MNT_DETACH);
        std::filesystem::permissions(kansio, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
    VainLuettava(const VainLuettava&) = delete;
    VainLuettava& operator=(const VainLuettava&) = delete;
};

} // namespace vorna::test
