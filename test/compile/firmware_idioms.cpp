// What firmware code asks of the standard headers compiles on freestd:
// trait checks, enable_if, numeric_limits, an atomic counter and, in C++20,
// a defaulted <=>. With REFUSED, an atomic of a type that the target cannot
// do lock-free (64 bits on Cortex-M3, 16 bytes where 64 bits are lock-free)
// is refused when built, rather than failing to link against libatomic.

#include <atomic>
#include <cstdint>
#include <limits>
#include <type_traits>
#if __cplusplus > 201703L
#include <compare>
#endif

struct Packet {
    std::uint16_t id;
    std::uint8_t length;
    std::uint8_t payload[13];
#if __cplusplus > 201703L
    auto operator<=>(const Packet&) const = default;
#endif
};
static_assert(std::is_trivially_copyable_v<Packet>, "packets are copied as bytes");
static_assert(std::is_standard_layout_v<Packet> && sizeof(Packet) == 16);

template <typename T, typename = std::enable_if_t<std::is_unsigned_v<T>>>
constexpr T saturating_add(T a, T b)
{
    return a > std::numeric_limits<T>::max() - b ? std::numeric_limits<T>::max() : T(a + b);
}
static_assert(saturating_add<std::uint32_t>(std::numeric_limits<std::uint32_t>::max(), 1) == 0xffffffffu);

std::atomic<std::uint32_t> ticks{0};

#ifdef REFUSED
#if __GCC_ATOMIC_LLONG_LOCK_FREE == 2
struct Wide {
    std::uint64_t low;
    std::uint64_t high;
};
#else
using Wide = std::uint64_t;
#endif
std::atomic<Wide> wide;
#endif

std::uint32_t on_tick()
{
    static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
#if __cplusplus > 201703L
    Packet a{};
    Packet b{};
    b.id = 1;
    if (a < b && (a <=> a) == 0)
        ticks.fetch_add(1, std::memory_order_relaxed);
#endif
    return ticks.fetch_add(1, std::memory_order_relaxed) + 1;
}
