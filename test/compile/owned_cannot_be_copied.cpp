// An Owned has one owner: copying one, which would release its storage
// twice, is refused; moving one builds.

#include <owned>

int main()
{
    Owned<String> first(String("text"));
#ifdef REFUSED
    Owned<String> second(first);
#else
    Owned<String> second(stl::move(first));
#endif
    return second->len() == 4 ? 0 : 1;
}
