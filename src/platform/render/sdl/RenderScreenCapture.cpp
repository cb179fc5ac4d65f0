/*
 * Gathers requests made before the next drawn frame and answers them all from one picture. The
 * frame count noted at the first request shows when that picture is ready.
 */
#include "platform/render/sdl/RenderScreenCapture.h"

#include "platform/render/sdl/PngFile.h"
#include "platform/render/sdl/RenderModule.h"

namespace henstorm {

void RenderScreenCapture::CaptureToFile(std::string path, Done done) {
    if (waiting_.empty()) {
        drawnWhenAsked_ = render_.framesDrawn();
        render_.CaptureNextFrame(picture_);
    }
    waiting_.push_back({std::move(path), std::move(done)});
}

void RenderScreenCapture::EndOfFrame(World&) {
    if (waiting_.empty() || render_.framesDrawn() == drawnWhenAsked_) return;
    // Moved out first, so a `done` that asks for another capture starts a new list.
    std::vector<Request> answered = std::move(waiting_);
    waiting_.clear();
    for (Request& request : answered) {
        std::string error = picture_.empty() ? "the frame could not be read" : std::string();
        const bool written = error.empty() && PngFile::Write(request.path, picture_, error);
        if (request.done) request.done(written, error);
    }
    picture_ = {};
}

}  // namespace henstorm
