/*
 * Collects changed property keys in folded form, so repeats count once.
 */
#include "platform/user_control.h"

namespace bm {

void UserControl::PropertyChanged(std::string_view key) {
    changed_.insert(FoldKey(key));
}

}  // namespace bm
