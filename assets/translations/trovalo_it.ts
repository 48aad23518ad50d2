<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>app::BoardCursor</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::GameEntry</name>
    <message>
        <source>Checkers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acey Deucey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twister Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <comment>cmdNew</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>cmdOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>cmdExit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>cmdExit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::OptionsDialog</name>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awari Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::TwoSidedOptions</name>
    <message>
        <source>Number of Players</source>
        <comment>Frame2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <comment>Frame3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You </source>
        <comment>optFirst</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>optFirst</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>Frame1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::frmMenu</name>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trovalo, Version 5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes as well as colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::CardFace</name>
    <message>
        <source>A</source>
        <extracomment>The letter written on an ace</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>The letter written on a jack</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The letter written on a queen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The letter written on a king</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card for screen readers: its rank (%1) and its suit (%2), &quot;Queen of Hearts&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::TwoSidedWindow</name>
    <message>
        <source>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Win!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmAcey</name>
    <message>
        <source>A Winner!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Choice!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Score!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry - You Lose ...</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh No!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Your Score!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Bet!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Played It Safe!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Loss Here!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards, bet and scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards Left</source>
        <comment>lblP3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Bet</source>
        <comment>lblP1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Score</source>
        <comment>lblP0</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Score</source>
        <comment>lblP2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>cmdReset</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deal New Cards</source>
        <comment>cmdDeal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Click New Game To Start</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Your Bet<byte value="xd"/>
Click Middle Card</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left card, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right card, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re Out of Points!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle card, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left card: %1; middle card: %2; right card: %3; score %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmAwari</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sowing goes up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sowing goes down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s pits 1 to 6: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pits 1 to 6: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s pits 1 to 6: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Captured: %2 %3, %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s pit %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pit %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmBeans</name>
    <message>
        <source>Jar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The jar is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bean in the jar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beans in the jar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %1</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beans to Remove</source>
        <comment>fraBeans</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove 1 bean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 beans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmBest</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %1 object game.<byte value="xd"/>Type Your Name</source>
        <comment>Label1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmCheck</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your man, white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your king, white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s man, black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s king, black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer is confused ...</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>cmdAnswer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>cmdAnswer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. You have taken %2, the computer %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmCode</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red (%1)</source>
        <comment>lblName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow (%1)</source>
        <comment>lblName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue (%1)</source>
        <comment>lblName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green (%1)</source>
        <comment>lblName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White (%1)</source>
        <comment>lblName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple (%1)</source>
        <comment>lblName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray (%1)</source>
        <comment>lblName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua (%1)</source>
        <comment>lblName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors </source>
        <comment>Frame1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution:</source>
        <comment>Label1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <comment>cmdErase</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2: %3|%4, %3 in the right place, %4 of a right colour elsewhere</source>
        <extracomment>A row (%1), its pegs (%2) and the counts it earned as the board shows them (%3|%4)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution: hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmConc</name>
    <message>
        <source>Player 1 Matches</source>
        <comment>lblP1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <comment>lblP2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Guesses</source>
        <comment>lblP2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>It&apos;s a Tie!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Again</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick A Card</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards dealt</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down; face up: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <extracomment>A card&apos;s place on the table (%1) and what lies there (%2)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmFive</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmFour</name>
    <message>
        <source>Orange ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black-and-white ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Winner!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black-and-white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmPeg</name>
    <message>
        <source>Diamond</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotlight</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsar</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Which Peg?</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole %1, peg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole %1, peg, picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross hole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished cross hole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmRev</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <comment>cmdPass</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Red %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmSPuz</name>
    <message>
        <source>Piece %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles:</source>
        <comment>lblPuzzle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <comment>optType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <comment>optType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>optType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <comment>fraType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers 1 to %1 in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letters A to %1 in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>far left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>far right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A piece&apos;s place in the picture: the word of its row, then the word of its column (&quot;top left&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2</source>
        <extracomment>What a piece shows: its place in the picture, then the picture&apos;s name (&quot;top left of the Balloon&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece %1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Many Moves!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve taken too many moves, I&apos;ll solve it for you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmSimon</name>
    <message>
        <source>Beach ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrapped gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duck on water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot dog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banana split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tall rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tall ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <comment>Label10</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Score</source>
        <comment>Label11</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <comment>Label12</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See Pattern</source>
        <comment>cmdSee</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s colour (%1) and shape (%2), &quot;White square&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1, %2</source>
        <extracomment>A box by its number (%1) and what it shows (%2), &quot;Box 3, white square&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmTwist</name>
    <message>
        <source>light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 counter-clockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 clockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click-CCW          Right Click-CW</source>
        <comment>lblMoves</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter turns the block under the cursor clockwise, Shift+Enter counter-clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1, rows %2 and %3, columns %4 and %5: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmWall</name>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %1</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks to Add</source>
        <comment>fraBlocks</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 blocks built</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::frmstar</name>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alone</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Play</source>
        <comment>optGame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Which Piece?</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole %1, piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole %1, piece, picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star hole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished star hole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Solve?</source>
        <comment>chkSolve</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Move</source>
        <comment>lblMove</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Which Piece?</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did it! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::optCode</name>
    <message>
        <source>Codebreaker Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 Positions</source>
        <comment>optPositions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 Colors</source>
        <comment>optColors</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <comment>Frame1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <comment>Frame2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <comment>Frame3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>optRepeat</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>optRepeat</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::optConc</name>
    <message>
        <source>Concentration Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Players</source>
        <comment>Frame1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <comment>Frame2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::optSimon</name>
    <message>
        <source>Simon Says Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items To Display</source>
        <comment>Frame1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>optType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>optType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>optType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Items</source>
        <comment>Frame2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::HelpViewer</name>
    <message>
        <source>Trovalo Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file could not be opened:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topic not found&lt;/h2&gt;&lt;p&gt;The help file &lt;tt&gt;%1&lt;/tt&gt; has no topic &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::SpinButton</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
