#pragma once

// Why a serial device could not be opened, in words the user can act on.

#include <string>

enum class PortProblem { None, NoDevice, InUse, NoPermission, Other };

struct PortFailure {
    PortProblem problem = PortProblem::None;
    std::string device;
    std::string group;  // NoPermission: a group whose members may use the device, or empty
    std::string detail; // Other: the system's words
};

// Looks at the device after a failed open. inUseHint: the port reported
// that another program holds it.
PortFailure ClassifyOpenFailure(const std::string &device, bool inUseHint, const std::string &detail);
// The device's group when its members may read and write the device and it
// is not root's group; empty otherwise.
std::string GroupGrantingAccess(unsigned gid, unsigned mode);
// The reason in the language (1 English, otherwise Chinese), UTF-8.
std::string PortFailureText(const PortFailure &failure, int language);
