#include "DialogBuilder.h"

namespace platform::internal {

bool AttachMenu(WindowRecord&, const std::string&) { return false; }

}  // namespace platform::internal

namespace platform::internal {
void MenuF1(WindowRecord&, int) {}
void MenuChosen(WindowRecord&, int) {}
}  // namespace platform::internal
