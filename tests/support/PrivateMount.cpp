#include "tests/support/PrivateMount.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

namespace {

std::optional<std::string> EnterPrivateNamespace()
{
    if (::geteuid() != 0)
        return "not running as root: mounting a tmpfs or a read-only folder needs root";
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("cannot have a mount namespace of its own (unshare: ") +
               std::strerror(errno) + ")";
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("cannot make its mounts private (mount: ") + std::strerror(errno) + ")";
    return std::nullopt;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& folder)
{
    throw std::runtime_error(what + " " + folder.string() + ": " + std::strerror(errno));
}

}  // namespace

std::optional<std::string> WhyNoPrivateMounts()
{
    static const std::optional<std::string> reason = EnterPrivateNamespace();
    return reason;
}

ScopedMount ScopedMount::Tmpfs(const std::filesystem::path& folder, std::size_t sizeBytes)
{
    if (WhyNoPrivateMounts())
        throw std::runtime_error("no private mounts: " + *WhyNoPrivateMounts());
    const std::string options = "size=" + std::to_string(sizeBytes) + ",mode=0755";
    if (::mount("tavra-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
        Fail("cannot mount a tmpfs at", folder);
    return ScopedMount(folder);
}

ScopedMount ScopedMount::ReadOnly(const std::filesystem::path& folder)
{
    if (WhyNoPrivateMounts())
        throw std::runtime_error("no private mounts: " + *WhyNoPrivateMounts());
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        Fail("cannot bind", folder);
    ScopedMount mounted(folder);
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        Fail("cannot make read-only", folder);
    return mounted;
}

ScopedMount::ScopedMount(ScopedMount&& other) noexcept : m_folder(std::move(other.m_folder))
{
    other.m_folder.clear();
}

ScopedMount::~ScopedMount()
{
    if (!m_folder.empty())
        ::umount2(m_folder.c_str(), MNT_DETACH);
}
