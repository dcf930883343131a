#pragma once
// Where routine frames live: a routine's state is allocated when it starts and freed when it ends, and busy
// screens start routines every few frames (a flying coin has two), so their frames come from free lists by
// size class instead of the heap. A freed frame waits for the next routine of its size; the lists hold what
// the busiest moment needed and nothing is given back. Frames larger than the biggest class, and every frame
// in a sanitizer build (which must see each frame's life), go to the heap.

#include <cstddef>

namespace engine::routine_frames {

void* allocate(std::size_t size);
void release(void* frame, std::size_t size) noexcept;

}  // namespace engine::routine_frames
