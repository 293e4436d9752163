#pragma once
// The run-time's input/output error. Every file operation of the suite is
// checked; a failure throws IoError carrying the text the user sees in the
// error box ("File not found", "Disk full", ...).
#include <stdexcept>
#include <string>

namespace platform {

class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& text) : std::runtime_error(text) {}
};

// The printer error: no usable printer, or an operation the printer refuses
// (changing the orientation during a job).
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const std::string& text) : std::runtime_error(text) {}
};

// The floating-point error box (a division by zero in a computed rate).
class FloatError : public std::runtime_error {
public:
    explicit FloatError(const std::string& text) : std::runtime_error(text) {}
};

// Run-time text for an errno value.
std::string ioErrorText(int err);

// Throws IoError for errno `err`. For ENOENT, `path` decides between
// "File not found" and "Path not found" (its folder is missing).
[[noreturn]] void throwIoError(int err, const std::string& path = {});

} // namespace platform
