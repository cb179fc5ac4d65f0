#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

class Base : public Component {};
class Derived : public Base {};
class Sealed final : public Base {};
class SealedBehaviour final : public Behaviour {};

// Final types are matched by their exact type, the others by a cast: either way a lookup finds the
// component as any of its classes and nothing else.
TEST(GetComponentTest, FindsFinalAndOpenTypesAsAnyOfTheirClasses) {
    test::TestWorld test;
    GameObject& object = GameObject::Create();
    Derived& derived = object.AddComponent<Derived>();
    Sealed& sealed = object.AddComponent<Sealed>();
    SealedBehaviour& behaviour = object.AddComponent<SealedBehaviour>();

    EXPECT_EQ(object.GetComponent<Base>(), &derived);
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);
    EXPECT_EQ(object.GetComponent<Sealed>(), &sealed);
    EXPECT_EQ(object.GetComponent<SealedBehaviour>(), &behaviour);
    EXPECT_EQ(object.GetComponent<Behaviour>(), &behaviour);

    std::vector<Base*> bases;
    object.GetComponents(bases);
    EXPECT_EQ(bases, (std::vector<Base*>{&derived, &sealed}));

    GameObject& other = GameObject::Create();
    other.AddComponent<Derived>();
    EXPECT_EQ(other.GetComponent<Sealed>(), nullptr);
    EXPECT_EQ(other.GetComponent<SealedBehaviour>(), nullptr);
}

}  // namespace
}  // namespace henstorm
