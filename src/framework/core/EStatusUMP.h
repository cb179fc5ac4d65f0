#pragma once

namespace henstorm {

/// Outcome of the advertising-consent flow.
enum class EStatusUMP {
    /// Not finished yet.
    None = 0,
    /// The consent-information update failed; ads may still be requested.
    Error = 1,
    /// The form was shown or not needed, without error.
    Completed = 2,
    /// Loading or showing the form failed; ads may not be requested.
    Failed = 3,
};

/// The member's name ("None", "Error", ...).
const char* EStatusUMPName(EStatusUMP status);

}  // namespace henstorm
