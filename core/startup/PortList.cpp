/*
 * Lists serial port device paths and answers port queries from that list. PortLister uses the
 * lister set through SetSerialPortLister, or a built-in DeviceSerialPortLister while the pointer
 * is null; the pointer is stored as given, so it must stay valid while set. IsComPortExist and
 * GetComPortFirst each ask the chosen lister afresh.
 */
#include "core/startup/PortList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

SerialPortLister *current = nullptr;

// "ttyUSB2" before "ttyUSB10": digit runs compare by value.
bool naturalLess(const std::string &a, const std::string &b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        bool da = a[i] >= '0' && a[i] <= '9', db = b[j] >= '0' && b[j] <= '9';
        if (da && db) {
            std::size_t ie = i, je = j;
            while (ie < a.size() && a[ie] >= '0' && a[ie] <= '9')
                ++ie;
            while (je < b.size() && b[je] >= '0' && b[je] <= '9')
                ++je;
            std::string_view na(a.data() + i, ie - i), nb(b.data() + j, je - j);
            while (na.size() > 1 && na.front() == '0')
                na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0')
                nb.remove_prefix(1);
            // Digit runs compare by value without leading zeros: the shorter run is smaller, so
            // "2" sorts before "10", and "01" equals "1".
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (na != nb)
                return na < nb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // When one side runs out, the one with less left is smaller; equal names compare false both
    // ways.
    return a.size() - i < b.size() - j;
}

// Entries of dir whose names start with prefix (empty: all), sorted.
std::vector<std::string> entries(const fs::path &dir, const std::string &prefix)
{
    std::vector<std::string> names;
    std::error_code ec;
    // An unreadable or missing folder ends the scan quietly, giving an empty or partial list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // A name must be longer than the prefix to count; an empty prefix takes every entry.
        if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > prefix.size())
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), naturalLess);
    return names;
}

} // namespace

std::vector<std::string> DeviceSerialPortLister::ports() const
{
    std::vector<std::string> list;
    fs::path dev(devDir_);
    // USB ports come first, then by-id links, then built-in UARTs, so GetComPortFirst prefers a
    // USB port.
    for (const char *prefix : {"ttyUSB", "ttyACM"})
        for (const auto &name : entries(dev, prefix))
            list.push_back((dev / name).string());
    for (const auto &name : entries(dev / "serial" / "by-id", ""))
        list.push_back((dev / "serial" / "by-id" / name).string());
    // Built-in UARTs: the kernel creates ttyS nodes whether or not a port
    // exists; keep those with a device other than the bare platform driver.
    for (const auto &name : entries(dev, "ttyS")) {
        std::error_code ec;
        fs::path sys = fs::path(sysTtyDir_) / name / "device";
        if (!fs::exists(sys, ec))
            continue;
        fs::path driver = fs::read_symlink(sys / "driver", ec);
        // Failed reads give empty paths, which fail the test below, so a port whose links cannot
        // be read is kept.
        fs::path subsystem = fs::read_symlink(sys / "subsystem", ec);
        if (subsystem.filename() == "platform" && driver.filename() == "serial8250")
            continue;
        list.push_back((dev / name).string());
    }
    return list;
}

SerialPortLister &PortLister()
{
    static DeviceSerialPortLister fallback;
    return current ? *current : fallback;
}

void SetSerialPortLister(SerialPortLister *lister)
{
    current = lister;
}

bool IsComPortExist(const std::string &port)
{
    if (port.empty())
        return false;
    // Matching is exact text, so a by-id link and the node it points to count as different ports.
    for (const auto &p : PortLister().ports())
        if (p == port)
            return true;
    return false;
}

std::string GetComPortFirst()
{
    auto list = PortLister().ports();
    return list.empty() ? std::string() : list.front();
}
