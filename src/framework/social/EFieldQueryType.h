#pragma once

#include <string_view>

namespace henstorm {

/// A social-network profile field.
enum class EFieldQueryType {
    Name = 0,
    FirstName = 1,
    LastName = 2,
    Email = 3,
    Id = 4,
    Link = 5,
    Gender = 6,
    Picture = 7
};

/// The field's key in the profile ("first_name").
std::string_view FieldKey(EFieldQueryType type);

}  // namespace henstorm
