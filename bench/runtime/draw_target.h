#pragma once
// Where the benchmark draws: the software renderer into a surface (what the window uses without
// a graphics card, and what the screenshots use), or the accelerated renderer into a window of
// the offscreen video driver (OpenGL without a display).
#include <memory>
#include <string>

#include "platform/display/display_list.h"
#include "platform/display/symbol.h"

namespace vantor::bench {

class DrawTarget {
 public:
  static std::unique_ptr<DrawTarget> software(const SymbolLibrary& library, int width, int height);
  // The software renderer into a window of the video driver in use (the dummy driver when none
  // is set), presented as the game's window presents: what testsprite2 does with "software".
  static std::unique_ptr<DrawTarget> softwareWindow(const SymbolLibrary& library, int width,
                                                    int height);
  // Null, after a message, when there is no accelerated renderer.
  static std::unique_ptr<DrawTarget> accelerated(const SymbolLibrary& library, int width,
                                                 int height);
  ~DrawTarget();
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;

  // Draws and shows one frame (presents it, or flushes the software renderer). Returns the items
  // drawn. With `finish`, waits until the graphics driver has really drawn it: an accelerated
  // renderer otherwise only queues the work, and the frame's cost would not show.
  int draw(const DisplayList& list, bool finish = false);
  // SDL's renderer name, with the OpenGL driver's where there is one.
  const std::string& rendererName() const { return name_; }

 private:
  struct Impl;
  explicit DrawTarget(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::string name_;
};

}  // namespace vantor::bench
