/*
 * Prints lines stamped with game time, flushing each so none waits in a buffer.
 */
#include "app/Transcript.h"

namespace quarn_app {

void Transcript::line(double gameTime, const std::string& text) {
  std::fprintf(out_, "[%8.2f] %s\n", gameTime, text.c_str());
  std::fflush(out_);
  ++lines_;
}

}  // namespace quarn_app
