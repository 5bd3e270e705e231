#include <cstdio>

int main() {
    std::fputs("rostrix-cli: no commands yet\n", stderr);
    return 2;
}
