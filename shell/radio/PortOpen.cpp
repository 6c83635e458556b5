/*
 * Explains a failed serial open by looking at the device file itself. stat decides whether the
 * device exists, and access whether this user may read and write it; otherwise the caller's hint
 * tells "in use" apart from other errors. PortFailureText turns the result into a message in
 * English or Chinese.
 */
#include "shell/radio/PortOpen.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

std::string GroupGrantingAccess(unsigned gid, unsigned mode)
{
    // Both the group read and write bits are needed: mode 0660 with gid 20 passes, 0640 does not,
    // and gid 0 never does.
    if (gid == 0 || (mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return {};
    const group *g = ::getgrgid(static_cast<gid_t>(gid));
    // An unknown gid or a group without a name gives an empty string.
    return g && g->gr_name ? std::string(g->gr_name) : std::string();
}

PortFailure ClassifyOpenFailure(const std::string &device, bool inUseHint, const std::string &detail)
{
    PortFailure f;
    f.device = device;
    f.detail = detail;
    struct stat st {};
    if (device.empty() || ::stat(device.c_str(), &st) != 0) {
        f.problem = PortProblem::NoDevice;
        return f;
    }
    if (::access(device.c_str(), R_OK | W_OK) != 0) {
        f.problem = PortProblem::NoPermission;
        f.group = GroupGrantingAccess(st.st_gid, st.st_mode);
        return f;
    }
    // The file exists and may be read and written, so only the port's own report can explain the
    // failure.
    f.problem = inUseHint ? PortProblem::InUse : PortProblem::Other;
    return f;
}

std::string PortFailureText(const PortFailure &f, int language)
{
    const bool en = language == 1;
    // An empty device name is shown as a placeholder, so a message never lacks a device.
    const std::string dev = f.device.empty() ? std::string(en ? "(none)" : "(无)") : f.device;
    switch (f.problem) {
    case PortProblem::None:
        return {};
    case PortProblem::NoDevice:
        return en ? "No such device: " + dev + ". Is the programming cable plugged in?"
                  : "没有这个设备: " + dev + "。写频线是否已插好？";
    case PortProblem::InUse:
        return en ? "The device " + dev + " is already in use by another program."
                  : "设备 " + dev + " 正被其他程序使用。";
    case PortProblem::NoPermission: {
        if (f.group.empty())
            return en ? "No permission to open " + dev + ": your user may not read and write this device."
                      : "没有打开 " + dev + " 的权限: 您的用户不能读写这个设备。";
        const std::string &group = f.group;
        return en ? "No permission to open " + dev + ". Members of the group \"" + group +
                        "\" may use it: add your user to that group (for example \"sudo usermod -aG " +
                        group + " $USER\") and log in again."
                  : "没有打开 " + dev + " 的权限。组 \"" + group + "\" 的成员可以使用它: 把您的用户加入该组 (例如 \"sudo usermod -aG " +
                        group + " $USER\") 后重新登录。";
    }
    case PortProblem::Other:
        return f.detail.empty() ? dev : dev + ": " + f.detail;
    }
    return {};
}
