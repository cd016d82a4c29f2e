// Placeholder translation unit; the control comes with its own task.
namespace QvaEventPlaceholder {
int version() { return 1; }
}
