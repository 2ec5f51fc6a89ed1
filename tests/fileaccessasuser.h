#pragma once

// While it lives, the calling thread is held to the files' permissions even when the tests run
// as root: it drops the capabilities that let root read, write and search whatever it likes from
// its effective set (keeping them permitted, so that they come back at the end). Without root
// there is nothing to drop. Only the calling thread is affected.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

class FileAccessAsUser
{
public:
    FileAccessAsUser()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof reduced);
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &header, reduced) == 0;
    }
    ~FileAccessAsUser()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (m_dropped)
            ::syscall(SYS_capset, &header, m_saved);
    }
    FileAccessAsUser(const FileAccessAsUser &) = delete;
    FileAccessAsUser &operator=(const FileAccessAsUser &) = delete;

    // Whether the permissions hold for this thread now: dropped, or never held.
    bool active() const { return m_dropped || ::geteuid() != 0; }

private:
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
};
