// Placeholder translation unit so the library has a member until the
// commands land.
namespace qvl::cli {}
