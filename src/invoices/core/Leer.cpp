// Keeps the library buildable until its first unit lands; removed then.
namespace {
[[maybe_unused]] constexpr int kLeer = 0;
}
