// The flag and the error value of a Result cannot be reached through it; its
// named operations can.

#include <result>

int main()
{
    Result<void, const char*> r = Result<void, const char*>::err("no");
#ifdef REFUSED
    return r.is_okay ? 0 : 1;
#else
    return r.is_ok() ? 0 : 1;
#endif
}
