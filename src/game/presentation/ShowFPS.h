#pragma once
// A development aid: the frame rate of the last wall-clock second in the top-left corner,
// red at 40 or less, yellow up to 50, green above.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine { class UILabel; }

namespace game {

class ShowFPS : public engine::Cloneable<ShowFPS, engine::Behaviour> {
public:
    /// Frames counted since the last measurement.
    std::int64_t mFrameCount = 0;
    /// Wall-clock milliseconds of the last measurement.
    std::int64_t mLastFrameTime = 0;
    /// The last measured rate, for everyone.
    inline static std::int64_t mLastFps = 0;

    /// The readout's colour for `fps`.
    static engine::Color ColorFor(std::int64_t fps);
    /// The label that shows the rate (made on this object at set-up).
    engine::UILabel* Label() const { return label_.Get(); }

    void Awake() override;
    void Start() override;
    /// Counts the frame and measures once a wall-clock second has passed.
    void Update() override;
    /// Writes the rate into the label, in the screen's top-left corner.
    void LateUpdate() override;

private:
    static std::int64_t NowMilliseconds();
    engine::Ref<engine::UILabel> label_;
};

} // namespace game
