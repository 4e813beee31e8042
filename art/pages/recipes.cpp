/*
 * Turns the name of a page into its finished drawing. Small factories wrap the drawing functions
 * in closures, a constant table files these under page names, and `ComposePage` looks one up and
 * runs it with dice made from the same name. Nothing is drawn while the table is built; tracing,
 * decorating and framing all wait for that call. Mandalas use the dice directly, patterns use them
 * before they are mounted in a panel, and pictures leave them to the setting, since a subject
 * takes none.
 */
#include "pages/recipes.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "pages/drawing/panel.h"
#include "pages/mandalas/mandalas.h"
#include "pages/motifs/motifs.h"
#include "pages/patterns/patterns.h"
#include "pages/settings/settings.h"
#include "pages/tracing/emoji.h"
#include "pages/tracing/retouch.h"

namespace coloring::art {
namespace {

using Recipe = std::function<Figure(Dice&)>;
using Subject = std::function<Figure()>;

// Ties a family to its number of repeats, so that one drawing function serves several pages:
// `StarMandala` appears with 8, 10, 12, 14 and 16.
Recipe Mandala(MandalaFamily family, int symmetry) {
  // The captures are copies because the closure stays in the table long after this function has
  // returned; references to the parameters would dangle.
  return [=](Dice& dice) { return family(symmetry, dice); };
}

// Patterns run over the edge of the page, so they can't stand as pages by themselves and go
// through `Panel` here.
Recipe Mounted(Pattern pattern) {
  // The pattern is complete before `Panel` sees it, and `Panel` gets no dice, so the choice of a
  // frame can't disturb the random sequence.
  return [=](Dice& dice) { return Panel(pattern(dice)); };
}

// Takes a plain function such as `Owl` as well as a closure from `Thing`, `Creature`, `Boat` or
// `Adorned`, since both convert to `Subject`.
Recipe Picture(const Subject& subject, Setting setting) {
  // Capturing the reference by value copies the subject itself, so a temporary such as
  // `Thing("rose")` may end with its table entry. When the page is composed, the subject is drawn
  // first and the setting then receives it together with the dice.
  return [=](Dice& dice) { return setting(subject(), dice); };
}

// The closure keeps only a view of the emoji's name, so the characters have to outlive it. The
// literals in the table do; a name put together in a local string would not.
Subject Thing(std::string_view emoji) {
  // Tracing happens anew on each call and not while the table is built, so a mistyped emoji name
  // comes to light only when its page is composed.
  return [=] { return TraceEmoji(emoji, DarkSpots::Outlined); };
}

// Differs from `Thing` only in how dark spots are treated: inked here, outlined there. The table
// uses it for most of the traced animals and for the moon and sun with faces, while the traced
// butterfly goes through `Thing`.
Subject Creature(std::string_view emoji) {
  return [=] { return TraceEmoji(emoji, DarkSpots::Inked); };
}

// For a vessel whose emoji comes with water of its own. The ship needs this because its setting is
// `OpenSea`.
Subject Boat(std::string_view emoji) {
  // The water is taken out of the finished trace, before the setting gets to see the subject.
  return [=] { return WithoutWater(TraceEmoji(emoji, DarkSpots::Outlined)); };
}

// Wraps any other subject, so it can be nested: `Adorned(Creature("camel"))` traces the camel,
// lays flowers on it, and only then passes it on to `Desert`.
Subject Adorned(const Subject& subject) {
  // The inner subject is copied into the closure, which has to own it, as the argument is usually
  // a temporary. It runs once per page, when the outer one is called.
  return [=] { return WithFlowers(subject()); };
}

// Each name must appear once: a map drops further entries with an equal key without any error, so
// a page would silently go missing. The keys are views of literals, which last as long as the
// program. A key is the name of the page and need not match what is drawn: "squirrel" traces the
// chipmunk. It also feeds the dice, so renaming a page can change its random details even if its
// recipe stays the same. The section comments only group the entries; the lookup ignores them.
const std::map<std::string_view, Recipe> kRecipes{
    // Mandalas
    {"lotus", Mandala(LotusMandala, 8)},
    {"radiance", Mandala(StarMandala, 12)},
    {"cathedral", Mandala(RoseWindow, 10)},
    {"paisley", Mandala(PaisleyMandala, 10)},
    {"compass", Mandala(WovenStarMandala, 8)},
    {"doily", Mandala(LaceMandala, 8)},
    {"harmony", Mandala(KnotMandala, 10)},
    {"dahlia", Mandala(DahliaMandala, 16)},
    {"starburst", Mandala(StarMandala, 16)},
    {"chartres", Mandala(WheelWindow, 10)},
    {"serenity", Mandala(GarlandMandala, 10)},
    {"whirl", Mandala(WhirlMandala, 8)},
    {"henna", Mandala(PaisleyMandala, 9)},
    {"filigree", Mandala(LaceMandala, 5)},
    {"aurora", Mandala(LotusMandala, 6)},
    {"zenith", Mandala(WovenStarMandala, 12)},
    {"bloom", Mandala(DahliaMandala, 12)},
    {"medallion", Mandala(TileMandala, 8)},
    {"trefoil", Mandala(RoseWindow, 8)},
    {"karma", Mandala(KnotMandala, 11)},
    {"pinwheel", Mandala(WhirlMandala, 6)},
    {"jewel", Mandala(StarMandala, 10)},
    {"solstice", Mandala(LotusMandala, 10)},
    {"lace", Mandala(LaceMandala, 6)},
    {"unity", Mandala(WovenStarMandala, 10)},
    {"marigold", Mandala(GarlandMandala, 9)},
    {"lantern", Mandala(TileMandala, 6)},
    {"nova", Mandala(StarMandala, 8)},
    {"feathers", Mandala(DahliaMandala, 18)},
    {"abbey", Mandala(WheelWindow, 12)},
    {"bliss", Mandala(LotusMandala, 7)},
    {"sundial", Mandala(WovenStarMandala, 16)},
    {"cameo", Mandala(LaceMandala, 7)},
    {"prism", Mandala(StarMandala, 14)},
    {"eternity", Mandala(KnotMandala, 14)},
    {"tiara", Mandala(PaisleyMandala, 8)},
    {"vortex", Mandala(WhirlMandala, 10)},
    {"zinnia", Mandala(DahliaMandala, 10)},
    {"amulet", Mandala(TileMandala, 10)},
    {"mirage", Mandala(PaisleyMandala, 14)},
    {"halo", Mandala(GarlandMandala, 12)},
    {"oracle", Mandala(LotusMandala, 9)},
    {"spirit", Mandala(LotusMandala, 5)},
    {"infinity", Mandala(KnotMandala, 17)},

    // Patterns
    {"scales", Mounted(Scales)},
    {"waves", Mounted(Waves)},
    {"glass", Mounted(StainedGlass)},
    {"honeycomb", Mounted(Honeycomb)},
    {"quilt", Mounted(Quilt)},
    {"arabesque", Mounted(EightPointStars)},
    {"bubbles", Mounted(Bubbles)},
    {"ogee", Mounted(Ogees)},
    {"stars", Mounted(SixPointStars)},
    {"weave", Mounted(Basketweave)},
    {"circles", Mounted(LinkedCircles)},
    {"cubes", Mounted(Cubes)},
    {"leaves", Mounted(FallenLeaves)},
    {"hearts", Mounted(Hearts)},
    {"fans", Mounted(Fans)},
    {"ribbons", Mounted(Ribbons)},
    {"mosaic", Mounted(TwelvePointStars)},
    {"tiles", Mounted(FloorTiles)},
    {"petals", Mounted(SixPetals)},
    {"chevron", Mounted(Chevrons)},
    {"pebbles", Mounted(Pebbles)},
    {"ripples", Mounted(Ripples)},
    {"trellis", Mounted(Trellis)},
    {"swirls", Mounted(Meanders)},
    {"gems", Mounted(Gems)},
    {"patchwork", Mounted(Patchwork)},
    {"droplets", Mounted(Paisleys)},
    {"garden", Mounted(FlowerBed)},
    {"kaleidoscope", Mounted(Kaleidoscope)},

    // Animals
    {"owl", Picture(Owl, PetalFrame)},
    {"lion", Picture(Lion, Jungle)},
    {"fox", Picture(Fox, Forest)},
    {"panda", Picture(Panda, LaceFrame)},
    {"cat", Picture(Cat, Bower)},
    {"dog", Picture(Dog, Farm)},
    {"elephant", Picture(Elephant, StarFrame)},
    {"tiger", Picture(Tiger, ArchFrame)},
    {"rabbit", Picture(Rabbit, Meadow)},
    {"koala", Picture(Koala, Wreath)},
    {"bear", Picture(Bear, PostageStamp)},
    {"monkey", Picture(Monkey, Jungle)},
    {"horse", Picture(Creature("racehorse"), Farm)},
    {"deer", Picture(Deer, Snowfield)},
    {"frog", Picture(Frog, BorderFrame)},
    {"turtle", Picture(Turtle, Island)},
    {"hedgehog", Picture(Hedgehog, Forest)},
    {"gecko", Picture(Creature("lizard"), Sunburst)},
    {"cow", Picture(Cow, Farm)},
    {"pig", Picture(Pig, Cameo)},
    {"sheep", Picture(Sheep, Meadow)},
    {"squirrel", Picture(Creature("chipmunk"), Wreath)},
    {"camel", Picture(Adorned(Creature("camel")), Desert)},
    {"giraffe", Picture(Giraffe, Jungle)},
    {"mouse", Picture(Mouse, Party)},
    {"goat", Picture(Adorned(Creature("goat")), MountainPasture)},

    // Flowers
    {"sunflower", Picture(Sunflower, ArchFrame)},
    {"rose", Picture(Thing("rose"), LaceFrame)},
    {"tulip", Picture(Tulips, BorderFrame)},
    {"hibiscus", Picture(Thing("hibiscus"), PetalFrame)},
    {"blossom", Picture(Thing("cherry_blossom"), Cameo)},
    {"daisy", Picture(Flowerpot, PostageStamp)},
    {"bouquet", Picture(Adorned(Thing("bouquet")), BorderFrame)},
    {"cactus", Picture(Thing("cactus"), Desert)},
    {"clover", Picture(Adorned(Thing("four_leaf_clover")), PlaitFrame)},
    {"maple", Picture(Thing("maple_leaf"), StarFrame)},
    {"mushroom", Picture(Thing("mushroom"), Forest)},
    {"palm", Picture(Thing("palm_tree"), Island)},
    {"waterlily", Picture(WaterLily, Pond)},
    {"garland", Picture(FlowerHeart, ScallopFrame)},
    {"meadow", Picture(Wildflowers, Meadow)},
    {"wreath", Picture(Adorned(Thing("blossom")), Wreath)},
    {"vase", Picture(Vase, BorderFrame)},
    {"posy", Picture(Adorned(Thing("tulip")), Bower)},
    {"tree", Picture(BlossomTree, MountainPasture)},

    // Fantasy
    {"unicorn", Picture(Unicorn, NightSky)},
    {"dragon", Picture(Dragon, Sunburst)},
    {"castle", Picture(Thing("european_castle"), MountainPasture)},
    {"moon", Picture(Creature("first_quarter_moon_with_face"), NightSky)},
    {"sun", Picture(Creature("sun_with_face"), PetalFrame)},
    {"rainbow", Picture(Rainbow, PostageStamp)},
    {"crown", Picture(Thing("crown"), Cameo)},
    {"cottage", Picture(ToadstoolHouse, Forest)},
    {"carousel", Picture(Creature("carousel_horse"), Party)},

    // Insects
    {"butterfly", Picture(Butterfly, Bower)},
    {"bee", Picture(Bee, Hive)},
    {"ladybug", Picture(Ladybug, Wreath)},
    {"snail", Picture(Snail, Jungle)},
    {"caterpillar", Picture(Caterpillar, Meadow)},
    {"monarch", Picture(Thing("butterfly"), PetalFrame)},
    {"dragonfly", Picture(Dragonfly, LaceFrame)},
    {"spider", Picture(Spider, BorderFrame)},

    // Celebrations
    {"birthday", Picture(Thing("birthday"), Party)},
    {"gift", Picture(Thing("gift"), Sunburst)},
    {"balloons", Picture(Balloons, DaySky)},
    {"christmas", Picture(Thing("christmas_tree"), Snowfield)},
    {"snowman", Picture(Snowman, Snowfield)},
    {"pumpkin", Picture(Pumpkin, StarFrame)},
    {"easter", Picture(EasterEgg, Bower)},

    // Food
    {"cupcake", Picture(Cupcake, LaceFrame)},
    {"strawberry", Picture(Thing("strawberry"), Bower)},
    {"pineapple", Picture(Thing("pineapple"), Sunburst)},
    {"icecream", Picture(Thing("icecream"), PostageStamp)},
    {"doughnut", Picture(Thing("doughnut"), Cameo)},
    {"pizza", Picture(Thing("pizza"), Picnic)},
    {"watermelon", Picture(Thing("watermelon"), PetalFrame)},
    {"burger", Picture(Thing("hamburger"), BorderFrame)},
    {"apple", Picture(Adorned(Thing("apple")), Wreath)},
    {"lollipop", Picture(Thing("lollipop"), Party)},
    {"cake", Picture(Thing("cake"), LaceFrame)},
    {"pear", Picture(Adorned(Thing("pear")), ScallopFrame)},
    {"pancakes", Picture(Thing("pancakes"), Picnic)},
    {"cherries", Picture(Adorned(Thing("cherries")), PlaitFrame)},
    {"carrot", Picture(Thing("carrot"), PostageStamp)},
    {"corn", Picture(Thing("corn"), StarFrame)},
    {"popcorn", Picture(Thing("popcorn"), Sunburst)},
    {"hotdog", Picture(Thing("hotdog"), Cameo)},
    {"honey", Picture(Adorned(Thing("honey_pot")), Hive)},
    {"avocado", Picture(Thing("avocado"), BorderFrame)},
    {"candy", Picture(Thing("candy"), PetalFrame)},
    {"croissant", Picture(Thing("croissant"), Picnic)},

    // Birds
    {"peacock", Picture(Peacock, ScallopFrame)},
    {"penguin", Picture(Creature("penguin"), Snowfield)},
    {"rooster", Picture(Creature("rooster"), Farm)},
    {"duck", Picture(Duck, Pond)},
    {"chick", Picture(Creature("hatched_chick"), Meadow)},
    {"dove", Picture(Creature("dove"), Sunburst)},
    {"eagle", Picture(Creature("eagle"), ArchFrame)},
    {"flamingo", Picture(Flamingo, Jungle)},
    {"hen", Picture(Creature("chicken"), LaceFrame)},
    {"hatchling", Picture(Creature("hatching_chick"), PetalFrame)},
    {"songbird", Picture(Creature("bird"), Wreath)},
    {"birdhouse", Picture(Birdhouse, Bower)},
    {"swan", Picture(Swan, Pond)},

    // Vehicles
    {"rocket", Picture(Thing("rocket"), Space)},
    {"locomotive", Picture(Thing("steam_locomotive"), Railway)},
    {"sailboat", Picture(Sailboat, OpenSea)},
    {"airplane", Picture(Thing("airplane"), DaySky)},
    {"helicopter", Picture(Thing("helicopter"), DaySky)},
    {"tractor", Picture(Thing("tractor"), Farm)},
    {"firetruck", Picture(Thing("fire_engine"), Town)},
    {"car", Picture(Thing("blue_car"), MountainRoad)},
    {"bus", Picture(Thing("bus"), Town)},
    {"scooter", Picture(Thing("motor_scooter"), Cameo)},
    {"motorcycle", Picture(Thing("motorcycle"), MountainRoad)},
    {"ship", Picture(Boat("ship"), OpenSea)},
    {"taxi", Picture(Thing("oncoming_taxi"), Town)},
    {"van", Picture(Thing("minibus"), Desert)},
    {"ambulance", Picture(Thing("ambulance"), BorderFrame)},
    {"racecar", Picture(Thing("race_car"), Sunburst)},
    {"tram", Picture(Thing("tram"), ArchFrame)},
    {"bicycle", Picture(Thing("bike"), Meadow)},
    {"saucer", Picture(FlyingSaucer, Space)},
    {"police", Picture(Thing("police_car"), Town)},
    {"airship", Picture(HotAirBalloon, DaySky)},
    {"submarine", Picture(Submarine, Reef)},

    // Sea
    {"clownfish", Picture(Clownfish, Reef)},
    {"dolphin", Picture(Dolphin, OpenSea)},
    {"octopus", Picture(Octopus, Reef)},
    {"whale", Picture(Whale, Sunburst)},
    {"crab", Picture(Crab, PlaitFrame)},
    {"shell", Picture(Seashell, LaceFrame)},
    {"pufferfish", Picture(Pufferfish, PetalFrame)},
    {"jellyfish", Picture(Jellyfish, Cameo)},
    {"starfish", Picture(Starfish, Reef)},
};

}  // namespace

// For "camel", this finds the recipe, makes dice from "camel", and calls the picture, which traces
// the animal, adds the flowers and hands the result to `Desert` with those dice.
Figure ComposePage(std::string_view name) {
  // The name has to match a key exactly, including its case. The table is constant, so `find` is
  // used; indexing with brackets would have to be able to insert.
  const auto recipe = kRecipes.find(name);
  // An unknown or empty name ends here, before any dice are made or anything is drawn. The message
  // carries the name, so the caller can tell which page was asked for.
  if (recipe == kRecipes.end()) throw std::invalid_argument(fmt::format("no recipe for the page {}", name));
  // Fresh dice for each call, made from nothing but the name, so no draw made for one page can
  // carry over into another, whatever order the pages are composed in.
  Dice dice(name);
  // The recipe gets the dice by reference and advances them as it draws. They end with this call,
  // so a recipe must not keep hold of them.
  return recipe->second(dice);
}

}  // namespace coloring::art
