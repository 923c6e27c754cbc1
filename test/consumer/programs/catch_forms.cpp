// Every form of catch links (built with exceptions on in every configuration):
// the exception table names the type information of each caught type, which
// the library supplies for the fundamental types and pointers to them, and
// whose virtual tables it supplies for every kind. Nothing is thrown, so no
// handler is entered.
#include <io/print>

struct Error {
    int code;
    int check() const { return code; }
};

enum Colour { red, green };
enum class Width : short { narrow };

int attempt(void (*step)(), int (*tried)())
{
    try {
        step();
        return tried();
    } catch (int) {
        return 1;
    } catch (const char*) {
        return 2;
    } catch (Error*) {
        return 3;
    } catch (Error&) {
        return 4;
    } catch (Colour) {
        return 5;
    } catch (void (*)()) {
        return 6;
    } catch (int Error::*) {
        return 7;
    } catch (int (Error::*)() const) {
        return 8;
    } catch (Width) {
        return 9;
    } catch (int(*)[3]) {
        return 10;
    } catch (const volatile unsigned long long*) {
        return 11;
    } catch (void*) {
        return 12;
    } catch (decltype(nullptr)) {
        return 13;
    } catch (bool) {
        return 14;
    } catch (char) {
        return 15;
    } catch (long double) {
        return 16;
    } catch (...) {
        return 17;
    }
}

int main()
{
    int tried = attempt([] { println("nothing thrown"); }, [] { return 0; });
    println("no handler entered: {}", tried == 0);
    return 0;
}
