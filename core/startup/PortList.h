#pragma once

// The serial ports the system knows, by device path. The default lists the
// device folder; the shell may install its own list (QSerialPortInfo).

#include <string>
#include <vector>

class SerialPortLister {
public:
    virtual ~SerialPortLister() = default;
    // Device paths in list order; the first is the default port.
    virtual std::vector<std::string> ports() const = 0;
};

// /dev/ttyUSB*, /dev/ttyACM*, /dev/serial/by-id/* and the /dev/ttyS* ports
// that have a device behind them, each group in natural order.
class DeviceSerialPortLister : public SerialPortLister {
public:
    DeviceSerialPortLister(std::string devDir = "/dev", std::string sysTtyDir = "/sys/class/tty")
        : devDir_(std::move(devDir)), sysTtyDir_(std::move(sysTtyDir))
    {
    }
    std::vector<std::string> ports() const override;

private:
    std::string devDir_;
    std::string sysTtyDir_;
};

// The lister in use (never null); nullptr restores the default.
SerialPortLister &PortLister();
void SetSerialPortLister(SerialPortLister *lister);

// True when a listed port has this path.
bool IsComPortExist(const std::string &port);
// The first listed port; empty when none.
std::string GetComPortFirst();
