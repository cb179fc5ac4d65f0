#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScreenCapture.h"
#include "platform/render/paint/Image32.h"

namespace henstorm {

class RenderModule;

/// The screen capture of a world drawn by a `RenderModule` (not owned; it must outlive this module):
/// asks it to keep the next frame it draws and writes that picture as a PNG at the end of the frame.
/// Add it after the render module.
class RenderScreenCapture : public ScreenCapture {
public:
    explicit RenderScreenCapture(RenderModule& render) : render_(render) {}

    void CaptureToFile(std::string path, Done done) override;
    /// Frame step 6, after the render: writes the captured picture for every waiting request.
    void EndOfFrame(World& world) override;

private:
    struct Request {
        std::string path;
        Done done;
    };

    RenderModule& render_;
    Image32 picture_;
    std::vector<Request> waiting_;
    long long drawnWhenAsked_ = 0;
};

}  // namespace henstorm
