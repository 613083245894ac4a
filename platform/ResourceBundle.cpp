// The program's compiled-in resources are added to this target by CMake; this file only
// gives the target a source of its own.
namespace trovik_resources {
int Anchor() {
    return 0;
}
}  // namespace trovik_resources
