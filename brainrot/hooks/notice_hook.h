#pragma once
// How the collection's zones show a short notice over the game without
// knowing which game draws it. A game's notice manager installs itself as
// the board while it lives and uninstalls itself when it goes; with no board
// installed a notice is dropped.
//
//   brainrot::NoticeHook::ShowTop("Gold mutation!", {1, 0.9f, 0, 1}, 2.0f);

#include <string_view>

#include "engine/math/color.h"

namespace brainrot {

class INoticeBoard {
 public:
  virtual ~INoticeBoard() = default;
  // A line in the top column, held for holdSeconds before it fades.
  virtual void ShowTop(std::string_view text, const engine::Color& color, float holdSeconds) = 0;
  // A line in the centre column.
  virtual void ShowCenter(std::string_view text, const engine::Color& color, float holdSeconds) = 0;
};

class NoticeHook {
 public:
  static INoticeBoard* Board() { return board_; }
  static void Install(INoticeBoard* board) { board_ = board; }
  // Empties the slot only when board is the one installed, so a board that
  // goes after its successor came leaves the successor in place.
  static void Uninstall(const INoticeBoard* board) {
    if (board_ == board) board_ = nullptr;
  }
  static void ShowTop(std::string_view text, const engine::Color& color, float holdSeconds) {
    if (board_) board_->ShowTop(text, color, holdSeconds);
  }
  static void ShowCenter(std::string_view text, const engine::Color& color, float holdSeconds) {
    if (board_) board_->ShowCenter(text, color, holdSeconds);
  }

 private:
  static inline INoticeBoard* board_ = nullptr;
};

}  // namespace brainrot
