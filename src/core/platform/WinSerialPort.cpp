#include "platform/WinSerialPort.h"

#include <QCoreApplication>
#include <qt_windows.h>

#include <thread>

namespace varrow::platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kQueueSize = 8192;

// The driver's time-outs for one-byte transfers: a read returns after
// ReadTotalTimeoutMultiplier x 1 + ReadTotalTimeoutConstant = 2 ms without a byte, a write
// gives up after WriteTotalTimeoutMultiplier x 1 + WriteTotalTimeoutConstant = 501 ms.
constexpr COMMTIMEOUTS kTimeouts{
    /*ReadIntervalTimeout*/ 500,
    /*ReadTotalTimeoutMultiplier*/ 1,
    /*ReadTotalTimeoutConstant*/ 1,
    /*WriteTotalTimeoutMultiplier*/ 1,
    /*WriteTotalTimeoutConstant*/ 500,
};

QString systemMessage(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message =
        length ? QString::fromWCharArray(text, length).trimmed()
               : QCoreApplication::translate("varrow::platform::SerialPort", "system error %1")
                     .arg(code);
    LocalFree(text);
    return message;
}

// The line settings over whatever the driver holds: fields not named here (the block's
// length, the XON/XOFF limits, the reserved words) keep the driver's values.
void configureLine(DCB &dcb)
{
    dcb.BaudRate = 115200;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    // Binary mode; DTR and RTS on while open; no parity check, no CTS/DSR/XON/XOFF flow
    // control, no DSR sensitivity, no error-character replacement, no null stripping and
    // no abort on error.
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fAbortOnError = FALSE;
    dcb.XonChar = 17;
    dcb.XoffChar = 19;
    dcb.ErrorChar = static_cast<char>(0xAB);
    dcb.EofChar = static_cast<char>(0xAB);
    dcb.EvtChar = static_cast<char>(0xAB);
}

} // namespace

WinSerialPort::WinSerialPort(void *handle)
    : m_handle(handle)
{
}

WinSerialPort::~WinSerialPort()
{
    CloseHandle(m_handle);
}

Result<std::unique_ptr<WinSerialPort>> WinSerialPort::open(const QString &devicePath)
{
    if (devicePath.isEmpty())
        return runtimeFailure(QCoreApplication::translate("varrow::platform::SerialPort",
                                                          "no device for this port number"));
    // No sharing: a port another program holds fails here, and none can take ours.
    // Not overlapped: every read and write returns only when the driver is done.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(devicePath.utf16()),
                                      GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        //: A serial device that cannot be opened (%1, e.g. COM5) and the system's reason
        return runtimeFailure(QCoreApplication::translate("varrow::platform::SerialPort", "%1: %2")
                                  .arg(devicePath, systemMessage(GetLastError())));
    // A line without modem control (a USB bridge without DTR, a pseudo-terminal behind
    // an emulator) may refuse parts of this; the port then works with what the driver
    // took, and a line that cannot carry the protocol shows as a missing reply.
    SetupComm(handle, kQueueSize, kQueueSize);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(handle, &dcb);
    configureLine(dcb);
    SetCommState(handle, &dcb);
    COMMTIMEOUTS timeouts = kTimeouts; // all five fields are ours, none is read first
    SetCommTimeouts(handle, &timeouts);
    PurgeComm(handle, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
    return std::unique_ptr<WinSerialPort>(new WinSerialPort(handle));
}

void WinSerialPort::writeByte(std::uint8_t byte)
{
    DWORD written = 0;
    WriteFile(m_handle, &byte, 1, &written, nullptr);
}

bool WinSerialPort::readByte(std::uint8_t &out, std::chrono::milliseconds wait)
{
    const auto deadline = Clock::now() + wait;
    for (;;) {
        DWORD count = 0;
        const BOOL ok = ReadFile(m_handle, &out, 1, &count, nullptr);
        if (count == 1)
            return true;
        if (Clock::now() >= deadline)
            return false;
        // An empty read takes the driver's 2 ms; a failing one (the device is gone)
        // returns at once, and must not turn the caller's wait into a busy loop.
        if (!ok)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace varrow::platform
