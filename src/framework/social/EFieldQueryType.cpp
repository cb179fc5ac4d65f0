/*
 * Maps each profile field to its fixed key; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "framework/social/EFieldQueryType.h"

namespace henstorm {

std::string_view FieldKey(EFieldQueryType type) {
    switch (type) {
        case EFieldQueryType::Name:
            return "name";
        case EFieldQueryType::FirstName:
            return "first_name";
        case EFieldQueryType::LastName:
            return "last_name";
        case EFieldQueryType::Email:
            return "email";
        case EFieldQueryType::Id:
            return "id";
        case EFieldQueryType::Link:
            return "link";
        case EFieldQueryType::Gender:
            return "gender";
        case EFieldQueryType::Picture:
            return "picture";
    }
    // Reached only by a value outside the enumerators, such as a cast from 8.
    return "";
}

}  // namespace henstorm
