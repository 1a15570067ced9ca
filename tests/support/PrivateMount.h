#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Mounts that only this test process sees. The first call gives the process a
// mount namespace of its own (with no propagation back to the system), so a
// test can mount a small tmpfs or a read-only view of a folder, and nothing
// survives the process even if it dies. Needs root (CAP_SYS_ADMIN) and a
// process with a single thread.
//
// Returns why private mounts are not possible here, or nothing when they are.
std::optional<std::string> WhyNoPrivateMounts();

// A mount in the private namespace, undone by the destructor. Throws
// std::runtime_error when the mount fails.
class ScopedMount {
public:
    // A tmpfs of sizeBytes (rounded up to whole pages by the kernel) at folder.
    static ScopedMount Tmpfs(const std::filesystem::path& folder, std::size_t sizeBytes);
    // folder itself, seen read-only from now on.
    static ScopedMount ReadOnly(const std::filesystem::path& folder);

    ~ScopedMount();
    ScopedMount(ScopedMount&& other) noexcept;
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;
    ScopedMount& operator=(ScopedMount&&) = delete;

private:
    explicit ScopedMount(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    std::filesystem::path m_folder;
};
