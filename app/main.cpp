// Placeholder entry point until the windows exist.
#include <cstdio>

int main()
{
    std::puts("Graphique3D : les fenêtres arrivent bientôt.");
    return 0;
}
