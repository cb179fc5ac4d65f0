/*
 * Paints the sprites described by a folder of JSON recipes and serves them by name. Load reads the
 * palette, then the recipe files in name order, gathers their parts and sprites, paints in
 * parallel and sorts the results for lookup. Parts and jobs hold pointers into the parsed
 * documents, so those must stay in place until painting ends. Problems are collected along the way
 * rather than stopping the load; only an unusable folder or pixel scale ends it early.
 */
#include "platform/render/paint/ArtBook.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/files/ContentFile.h"
#include "platform/json/JsonRecord.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/paint/Palette.h"
#include "platform/render/paint/ParallelFor.h"
#include "platform/render/paint/RecipeError.h"
#include "platform/render/paint/RecipeFields.h"
#include "platform/render/paint/RecipePainter.h"

namespace henstorm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPaletteFile = "palette.json";

// One parsed file; a `pixelsPerUnit` of 0 means that it sets no default of its own.
struct RecipeFile {
    std::string name;
    nlohmann::json document;
    float pixelsPerUnit = 0;
};

// One sprite to paint. `file` and `recipe` are borrowed from the list of files in Load. Painting
// fills in `result`, and on failure `error` as well, with a placeholder as the result.
struct Job {
    const RecipeFile* file;
    const nlohmann::json* recipe;
    std::string name;
    PaintedSprite result;
    std::string error;
};

std::optional<nlohmann::json> ReadJson(const fs::path& path, std::string& error) {
    std::string text;
    if (!ContentFile::Read(path.string(), text, error)) return std::nullopt;
    nlohmann::json document;
    if (!ParseJson(text, document, &error)) {
        error = "is " + error;
        return std::nullopt;
    }
    return document;
}

/// The recipe's "size" when it is two numbers (not checked further).
std::optional<Vector2> RecipeSize(const nlohmann::json& recipe) {
    const auto s = recipe.find("size");
    if (s == recipe.end() || !s->is_array() || s->size() != 2 || !(*s)[0].is_number() || !(*s)[1].is_number())
        return std::nullopt;
    return Vector2{(*s)[0].get<float>(), (*s)[1].get<float>()};
}

/// A magenta checkerboard the recipe's size (or a default one), so a broken sprite shows where it is used.
PaintedSprite Placeholder(const Job& job, float pixelScale) {
    // These defaults apply when the recipe gives no usable value. A failed recipe may hold any
    // numbers, so its size is taken only up to 4096 painted pixels on a side.
    Vector2 size{64, 64};
    float ppu = job.file->pixelsPerUnit > 0 ? job.file->pixelsPerUnit : 100;
    if (const std::optional<Vector2> wanted = RecipeSize(*job.recipe);
        wanted && wanted->x >= 1 && wanted->y >= 1 && wanted->x * pixelScale <= 4096 &&
        wanted->y * pixelScale <= 4096)
        size = *wanted;
    if (auto p = job.recipe->find("ppu"); p != job.recipe->end() && p->is_number() && p->get<float>() > 0)
        ppu = p->get<float>();
    PaintedSprite sprite;
    sprite.name = job.name;
    sprite.placeholder = true;
    // World size leaves out the pixel scale, so a sharper picture covers the same area: 64 pixels
    // at 100 per unit are 0.64 units, and at scale 2 the image is 128 wide at 200 per unit.
    sprite.worldSize = size / ppu;
    sprite.pixelsPerUnit = ppu * pixelScale;
    sprite.image = Image32(std::max(1, static_cast<int>(std::lround(size.x * pixelScale))),
                           std::max(1, static_cast<int>(std::lround(size.y * pixelScale))));
    for (int y = 0; y < sprite.image.height(); ++y)
        for (int x = 0; x < sprite.image.width(); ++x)
            sprite.image.At(x, y) =
                ((x / 8 + y / 8) % 2 == 0) ? Image32::Pack(255, 0, 255, 255) : Image32::Pack(40, 0, 40, 255);
    return sprite;
}

/// Reads one recipe file's members: its default pixels per unit, its parts and its sprite jobs.
void ReadRecipeFile(const RecipeFile& file, RecipePainter::PartTable& parts, std::vector<Job>& jobs,
                    std::map<std::string, std::string, std::less<>>& spriteFiles,
                    std::vector<std::string>& errors) {
    // Load has already checked that "parts", if present, is an object and "sprites" a list.
    const nlohmann::json& doc = file.document;
    if (const auto partsIt = doc.find("parts"); partsIt != doc.end()) {
        // The table is shared by all files, so a name taken by an earlier file counts as a
        // duplicate here.
        for (const auto& [name, layers] : partsIt->items()) {
            if (!layers.is_array()) {
                errors.push_back(file.name + ": part '" + name + "' must be a list of shapes");
            } else if (!parts.emplace(name, &layers).second) {
                errors.push_back(file.name + ": part '" + name + "' is defined twice; the first one is kept");
            }
        }
    }
    const auto sprites = doc.find("sprites");
    if (sprites == doc.end()) return;
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const nlohmann::json& recipe = (*sprites)[i];
        auto name = recipe.is_object() ? recipe.find("name") : recipe.end();
        if (!recipe.is_object() || name == recipe.end() || !name->is_string() ||
            name->get<std::string>().empty()) {
            errors.push_back(file.name + ": sprites[" + std::to_string(i) + "] needs a \"name\"");
            continue;
        }
        std::string spriteName = name->get<std::string>();
        // The first definition wins, whether in this file or an earlier one, which keeps names
        // unique for FindSprite.
        if (auto seen = spriteFiles.find(spriteName); seen != spriteFiles.end()) {
            errors.push_back(file.name + ": sprite '" + spriteName + "' is already defined in " +
                             seen->second);
            continue;
        }
        spriteFiles.emplace(spriteName, file.name);
        jobs.push_back({&file, &recipe, spriteName, {}, {}});
    }
}

// Largest first: the big sprites take longest, and started last they would keep one thread busy
// after the others are done.
std::vector<std::size_t> LargestFirst(const std::vector<Job>& jobs) {
    // A recipe without a readable size counts as 0; the stable sort keeps ties in file order.
    std::vector<float> areas(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::optional<Vector2> size = RecipeSize(*jobs[i].recipe);
        areas[i] = size ? size->x * size->y : 0;
    }
    std::vector<std::size_t> order(jobs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t l, std::size_t r) { return areas[l] > areas[r]; });
    return order;
}

// Leaves each sprite's result or error in its own job. As `order` holds each index once, no two
// workers write to the same job; `jobs` must not be resized meanwhile.
void PaintJobs(std::vector<Job>& jobs, const Palette& palette, const RecipePainter::PartTable& parts,
               const ArtBookOptions& options) {
    const std::vector<std::size_t> order = LargestFirst(jobs);
    // Reading sizes alone is quicker than starting threads.
    const std::size_t threads = options.pixels ? PaintingThreads(options.threads, jobs.size()) : 1;
    ParallelFor(order.size(), threads, [&] {
        // Each call of the outer lambda builds a worker with its own painter, so workers do not
        // share one.
        return [&, painter = RecipePainter(palette, parts)](std::size_t i) mutable {
            Job& job = jobs[order[i]];
            try {
                job.result =
                    painter.Paint(*job.recipe, job.file->pixelsPerUnit, options.pixelScale, options.pixels);
            } catch (const std::exception& e) {
                // Caught here so that one bad recipe costs only its own sprite. The message waits
                // in the job, and Load collects it in job order, whatever order the threads finish
                // in.
                job.error = job.file->name + ": sprite '" + job.name + "': " + e.what();
                job.result = Placeholder(job, options.pixelScale);
            }
        };
    });
}

}  // namespace

void ArtBook::Load(const ArtBookOptions& options) {
    sprites_.clear();
    errors_.clear();
    std::vector<std::string> errors;
    const fs::path folder(options.folder);
    std::error_code ec;
    // The negated range also turns away a NaN scale. Both lists were cleared above, so after this
    // failure the book holds only its error line.
    if (!fs::is_directory(folder, ec) || !(options.pixelScale > 0 && options.pixelScale <= 8)) {
        errors_.push_back("art: cannot paint from '" + options.folder + "' at pixel scale " +
                          std::to_string(options.pixelScale));
        Log::Error(errors_.back());
        return;
    }

    Palette palette;
    std::string error;
    // A palette that fails to load is reported, yet the recipes are still read and painted.
    if (auto doc = ReadJson(folder / kPaletteFile, error); !doc || !palette.Load(*doc, error))
        errors.push_back(std::string(kPaletteFile) + ": " + error);

    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json" && entry.path().filename() != kPaletteFile)
            paths.push_back(entry.path());
    // Directory order is unspecified; sorting settles which of two equal names wins and the order
    // of the errors.
    std::sort(paths.begin(), paths.end());

    std::vector<RecipeFile> files;
    for (const fs::path& path : paths) {
        RecipeFile file{path.filename().string(), {}, 0};
        std::optional<nlohmann::json> doc = ReadJson(path, error);
        if (!doc) {
            errors.push_back(file.name + " " + error);
            continue;
        }
        try {
            // A file that breaks one of these rules is dropped whole, with none of its parts or
            // sprites used.
            RecipeFields f(*doc);
            f.AllowOnly({"about", "ppu", "parts", "sprites"});
            file.pixelsPerUnit = f.PositiveOr("ppu", 0);
            if (f.Has("parts") && !f.Find("parts")->is_object())
                throw RecipeError("field 'parts' must map names to lists of shapes");
            if (f.Has("sprites") && !f.Find("sprites")->is_array())
                throw RecipeError("field 'sprites' must be a list");
        } catch (const RecipeError& e) {
            errors.push_back(file.name + ": " + e.what());
            continue;
        }
        file.document = std::move(*doc);
        files.push_back(std::move(file));
    }

    RecipePainter::PartTable parts;
    std::vector<Job> jobs;
    std::map<std::string, std::string, std::less<>> spriteFiles;
    // Needs the finished `files` list, since growing it later could move the entries that jobs
    // point at. Parts of all files are in the table before painting starts, so file order does not
    // limit which parts a recipe can find.
    for (const RecipeFile& file : files) ReadRecipeFile(file, parts, jobs, spriteFiles, errors);
    PaintJobs(jobs, palette, parts, options);

    for (Job& job : jobs) {
        if (!job.error.empty()) errors.push_back(std::move(job.error));
        sprites_.push_back(std::move(job.result));
    }
    // The binary search in FindSprite depends on this order.
    std::sort(sprites_.begin(), sprites_.end(),
              [](const PaintedSprite& l, const PaintedSprite& r) { return l.name < r.name; });
    // SetSize also creates the library's entry for a new name, which is what lets scene files name
    // it.
    for (const PaintedSprite& sprite : sprites_)
        SpriteLibrary::Instance().SetSize(sprite.name, sprite.worldSize);
    for (std::string& line : errors) {
        errors_.push_back("art: " + line);
        Log::Error(errors_.back());
    }
}

// Finds the first name not below `name`, then compares it, since that may be a different sprite.
const PaintedSprite* ArtBook::FindSprite(std::string_view name) const {
    auto it =
        std::lower_bound(sprites_.begin(), sprites_.end(), name,
                         [](const PaintedSprite& sprite, std::string_view n) { return sprite.name < n; });
    return it != sprites_.end() && it->name == name ? &*it : nullptr;
}

const Image32* ArtBook::Find(std::string_view name) const {
    const PaintedSprite* sprite = FindSprite(name);
    return sprite ? &sprite->image : nullptr;
}

void ArtBook::ReleasePixels() {
    // The sprites themselves stay in the list, so pointers handed out by FindSprite remain valid.
    for (PaintedSprite& sprite : sprites_) sprite.image.ReleasePixels();
}

// Sorted without further work, because Load leaves `sprites_` in name order.
std::vector<std::string> ArtBook::Names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const PaintedSprite& sprite : sprites_) names.push_back(sprite.name);
    return names;
}

}  // namespace henstorm
