// Placeholder translation unit; the control comes with its own task.
namespace QvaDViewPlaceholder {
int version() { return 1; }
}
