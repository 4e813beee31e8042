// The subjects that are drawn here rather than traced. Each is about 650 pixels across and is scaled to fit its page.
#pragma once

#include "pages/drawing/figure.h"

namespace coloring::art {

// Sitting like toys.
Figure Bear();
Figure Panda();
Figure Rabbit();
Figure Pig();
Figure Mouse();
Figure Monkey();
Figure Cow();
Figure Elephant();
Figure Koala();
Figure Deer();
Figure Giraffe();
Figure Unicorn();
Figure Dragon();

// Sitting on their haunches.
Figure Cat();
Figure Dog();
Figure Fox();
Figure Tiger();
Figure Lion();

Figure Frog();
Figure Turtle();
Figure Sheep();
Figure Hedgehog();

Figure Owl();
Figure Peacock();
Figure Duck();
Figure Swan();
Figure Flamingo();
Figure Birdhouse();

Figure Butterfly();
Figure Bee();
Figure Ladybug();
Figure Dragonfly();
Figure Snail();
Figure Caterpillar();
Figure Spider();

Figure Clownfish();
Figure Pufferfish();
Figure Whale();
Figure Dolphin();
Figure Octopus();
Figure Jellyfish();
Figure Crab();
Figure Starfish();
Figure Seashell();

Figure Sunflower();
Figure WaterLily();
Figure Wildflowers();
Figure Tulips();
Figure Vase();
Figure Flowerpot();
Figure FlowerHeart();
Figure BlossomTree();

Figure Cupcake();
Figure EasterEgg();
Figure Pumpkin();
Figure Snowman();
Figure Balloons();
Figure Rainbow();
Figure ToadstoolHouse();
Figure HotAirBalloon();
Figure FlyingSaucer();
Figure Submarine();
Figure Sailboat();

}  // namespace coloring::art
