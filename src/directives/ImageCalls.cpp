/*
 * Holds one set of calls for the whole file; connecting a new set replaces it and returns the
 * previous set.
 */
#include "directives/ImageCalls.h"

namespace {
ImageCalls gCalls;
}  // namespace

ImageCalls ConnectImageCalls(const ImageCalls& calls) {
  const ImageCalls before = gCalls;
  gCalls = calls;
  return before;
}

const ImageCalls& TheImageCalls() { return gCalls; }
