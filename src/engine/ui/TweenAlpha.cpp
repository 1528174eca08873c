/*
 * Each sample overwrites one alpha: beside a panel the object's own renderer is left untouched,
 * and with neither component nothing happens.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void TweenAlpha::OnSample(float eased) {
    const float a = Lerp(from, to, eased);
    GameObject& o = GetGameObject();
    if (UIPanel* p = o.GetComponent<UIPanel>()) p->alpha = a;
    else if (Renderable* r = o.GetComponent<Renderable>()) r->SetAnimatedAlpha(a);
}

} // namespace engine
