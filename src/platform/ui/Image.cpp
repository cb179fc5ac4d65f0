/*
 * Tells the component registry which `Image` fields scene files may set and how its enum values
 * are spelled there.
 */
#include "platform/ui/Image.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void Image::Declare(ComponentDeclaration<Image>& d) {
    d.Enum<Type>({{"Simple", Type::Simple}, {"Filled", Type::Filled}});
    d.Enum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                        {"Vertical", FillMethod::Vertical},
                        {"Radial360", FillMethod::Radial360}});
    d.Field("sprite", &Image::sprite);
    d.Field("color", &Image::color);
    d.Field("imageType", &Image::type);  // "type" names the component in files
    d.Field("fillMethod", &Image::fillMethod);
    d.Field("fillOrigin", &Image::fillOrigin);
    d.Field("fillClockwise", &Image::fillClockwise);
    // Binds the raw member, bypassing the setter's clamp; `fillAmount()` clamps on reading
    // instead.
    d.Field("fillAmount", &Image::fillAmount_);
}

// A member function is passed because a lambda here could not name the private `fillAmount_`.
HENSTORM_REGISTER_COMPONENT(Image, &Image::Declare);

}  // namespace henstorm
