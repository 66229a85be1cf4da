#pragma once
// Back / forward history of views: pushing a view drops the views ahead of the
// current one; the first view pushed is the home view.
#include <cstddef>
#include <optional>
#include <vector>

namespace plot {

template <typename View>
class ViewStack {
 public:
  bool empty() const { return views_.empty(); }
  std::size_t size() const { return views_.size(); }

  void push(View view) {
    if (!views_.empty()) views_.resize(position_ + 1);
    views_.push_back(std::move(view));
    position_ = views_.size() - 1;
  }

  // Moves one view back or forward; nothing when already at the end.
  std::optional<View> back() {
    if (views_.empty() || position_ == 0) return std::nullopt;
    return views_[--position_];
  }
  std::optional<View> forward() {
    if (views_.empty() || position_ + 1 >= views_.size()) return std::nullopt;
    return views_[++position_];
  }

  // Goes to the first view and records it again as the newest one.
  std::optional<View> home() {
    if (views_.empty()) return std::nullopt;
    View first = views_.front();
    push(first);
    return first;
  }

  void clear() {
    views_.clear();
    position_ = 0;
  }

 private:
  std::vector<View> views_;
  std::size_t position_ = 0;
};

}  // namespace plot
