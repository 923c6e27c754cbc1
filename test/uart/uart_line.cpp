// The demonstration line on UART 0 of the MPS2 AN385 board, an Arm CMSDK APB
// UART, through println_to: the program links nothing of libc's stdio.

#include <collections/vec>
#include <io/print>

#include <stdint.h>

namespace {

// The UART's registers, from its base address.
struct UartRegisters {
    volatile uint32_t data;
    // Bit 0: the transmitter holds a character that it has not sent yet.
    volatile uint32_t state;
    // Bit 0: the transmitter is on.
    volatile uint32_t ctrl;
    volatile uint32_t interrupts;
    // The clock divided by the baud rate; at least 16.
    volatile uint32_t bauddiv;
};

constexpr uintptr_t uart0_base = 0x40004000;
constexpr uint32_t tx_full = 1u << 0;
constexpr uint32_t tx_enable = 1u << 0;

// Sends each character once the transmitter has room for it.
struct Uart {
    UartRegisters& registers;

    void write(const char* chars, size_t n)
    {
        for (size_t i = 0; i < n; ++i) {
            while ((registers.state & tx_full) != 0) {}
            registers.data = static_cast<unsigned char>(chars[i]);
        }
    }
};

} // namespace

int main()
{
    // NOTE: The board's 25 MHz clock at 115200 baud.
    UartRegisters& registers = *reinterpret_cast<UartRegisters*>(uart0_base);
    registers.bauddiv = 217;
    registers.ctrl = tx_enable;
    Uart uart{registers};
    Vec<int> v;
    v.push(1);
    v.push(2);
    v.push(3);
    v.push(4);
    println_to(uart, "Hello!!!! {}, {}, {}, {}", "meow", 420.0, 49, v);
    v.clear();
    return 0;
}
