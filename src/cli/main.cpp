#include <cstdio>

int main() {
    std::puts("mealwise-cli");
    return 0;
}
