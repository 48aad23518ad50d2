<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>app::BoardCursor</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
</context>
<context>
    <name>app::GameEntry</name>
    <message>
        <source>Checkers</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Vier gewinnt</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umdrehen</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Fünf in Reihe</translation>
    </message>
    <message>
        <source>Acey Deucey</source>
        <translation>Dazwischen</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Codeknacker</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Paare finden</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Simon sagt</translation>
    </message>
    <message>
        <source>Peg Puzzle</source>
        <translation>Stiftpuzzle</translation>
    </message>
    <message>
        <source>Slider Puzzle</source>
        <translation>Schiebepuzzle</translation>
    </message>
    <message>
        <source>Star Puzzle</source>
        <translation>Sternpuzzle</translation>
    </message>
    <message>
        <source>Twister Puzzle</source>
        <translation>Drehpuzzle</translation>
    </message>
    <message>
        <source>Awari</source>
        <translation>Awari</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Mauer bauen</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Geleebohnen</translation>
    </message>
</context>
<context>
    <name>app::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <comment>cmdNew</comment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>cmdOptions</comment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>cmdExit</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation>Spielknöpfe</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>cmdExit</comment>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>lblPlayer</comment>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Du</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>lblPlayer</comment>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>app::OptionsDialog</name>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation>Dame – Optionen</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Vier gewinnt – Optionen</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Umdrehen – Optionen</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Fünf in Reihe – Optionen</translation>
    </message>
    <message>
        <source>Awari Options</source>
        <translation>Awari – Optionen</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Mauer bauen – Optionen</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Geleebohnen – Optionen</translation>
    </message>
</context>
<context>
    <name>app::TwoSidedOptions</name>
    <message>
        <source>Number of Players</source>
        <comment>Frame2</comment>
        <translation>Wie viele Spieler?</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <comment>Frame3</comment>
        <translation>Wer fängt an?</translation>
    </message>
    <message>
        <source>You </source>
        <comment>optFirst</comment>
        <translation>Du </translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>optFirst</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>Frame1</comment>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Profi</translation>
    </message>
</context>
<context>
    <name>app::frmMenu</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Trovalo, Version 5.0</source>
        <translation>Trovalo, Version 5.0</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Shapes as well as colours</source>
        <translation>Formen zusätzlich zu Farben</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>games::CardFace</name>
    <message>
        <source>A</source>
        <extracomment>The letter written on an ace</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>The letter written on a jack</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The letter written on a queen</extracomment>
        <translation>Q</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The letter written on a king</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card for screen readers: its rank (%1) and its suit (%2), &quot;Queen of Hearts&quot;</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Verdeckt</translation>
    </message>
</context>
<context>
    <name>games::TwoSidedWindow</name>
    <message>
        <source>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>Spieler %1 gewinnt!</translation>
    </message>
    <message>
        <source>You Win!</source>
        <comment>lblMessage</comment>
        <translation>Du gewinnst!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <comment>lblMessage</comment>
        <translation>Computer gewinnt!</translation>
    </message>
</context>
<context>
    <name>games::frmAcey</name>
    <message>
        <source>A Winner!</source>
        <comment>lblMessage</comment>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Good Choice!</source>
        <comment>lblMessage</comment>
        <translation>Gut gewählt!</translation>
    </message>
    <message>
        <source>Big Score!</source>
        <comment>lblMessage</comment>
        <translation>Viele Punkte!</translation>
    </message>
    <message>
        <source>Sorry - You Lose ...</source>
        <comment>lblMessage</comment>
        <translation>Schade – verloren ...</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <comment>lblMessage</comment>
        <translation>Oh nein!</translation>
    </message>
    <message>
        <source>Watch Your Score!</source>
        <comment>lblMessage</comment>
        <translation>Pass auf deine Punkte auf!</translation>
    </message>
    <message>
        <source>Smart Bet!</source>
        <comment>lblMessage</comment>
        <translation>Kluger Einsatz!</translation>
    </message>
    <message>
        <source>You Played It Safe!</source>
        <comment>lblMessage</comment>
        <translation>Auf Nummer sicher!</translation>
    </message>
    <message>
        <source>No Loss Here!</source>
        <comment>lblMessage</comment>
        <translation>Nichts verloren!</translation>
    </message>
    <message>
        <source>Cards, bet and scores</source>
        <translation>Karten, Einsatz und Punkte</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <comment>lblP3</comment>
        <translation>Karten übrig</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <comment>lblP1</comment>
        <translation>Dein Einsatz</translation>
    </message>
    <message>
        <source>Your Score</source>
        <comment>lblP0</comment>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>High Score</source>
        <comment>lblP2</comment>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <translation>Dein Einsatz</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>cmdReset</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Deal New Cards</source>
        <comment>cmdDeal</comment>
        <translation>Neue &amp;Karten</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Click New Game To Start</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Klick auf „Neues Spiel“</translation>
    </message>
    <message>
        <source>Make Your Bet<byte value="xd"/>
Click Middle Card</source>
        <comment>lblMessage</comment>
        <translation>Setz deinen Einsatz<byte value="xd"/>
Klick die mittlere Karte</translation>
    </message>
    <message>
        <source>Left card, %1</source>
        <translation>Linke Karte, %1</translation>
    </message>
    <message>
        <source>Right card, %1</source>
        <translation>Rechte Karte, %1</translation>
    </message>
    <message>
        <source>You&apos;re Out of Points!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>Keine Punkte mehr!<byte value="xd"/>
Spiel vorbei</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation>Keine Karten mehr!<byte value="xd"/>
Spiel vorbei<byte value="xd"/>
Neuer Rekord – super gemacht!</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>Keine Karten mehr!<byte value="xd"/>
Spiel vorbei</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Spiel vorbei<byte value="xd"/>
Neuer Rekord – super gemacht!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Spiel vorbei</translation>
    </message>
    <message>
        <source>Middle card, %1</source>
        <translation>Mittlere Karte, %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>Left card: %1; middle card: %2; right card: %3; score %4</source>
        <translation>Linke Karte: %1; mittlere Karte: %2; rechte Karte: %3; Punkte: %4</translation>
    </message>
</context>
<context>
    <name>games::frmAwari</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Du bist dran<byte value="xd"/>Klick eine Mulde</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spieler %1 ist dran<byte value="xd"/>Klick eine Mulde</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Computer<byte value="xd"/>ist dran</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel gestoppt<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei<byte value="xd"/></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 Samen</translation>
    </message>
    <message>
        <source>%1 seeds</source>
        <translation>%1 Samen</translation>
    </message>
    <message>
        <source>Pit %1</source>
        <translation>Mulde %1</translation>
    </message>
    <message>
        <source>Sowing goes up</source>
        <translation>Gesät wird nach oben</translation>
    </message>
    <message>
        <source>Sowing goes down</source>
        <translation>Gesät wird nach unten</translation>
    </message>
    <message>
        <source>Player %1&apos;s pits 1 to 6: %2</source>
        <translation>Mulden 1 bis 6 von Spieler %1: %2</translation>
    </message>
    <message>
        <source>Your pits 1 to 6: %1</source>
        <translation>Deine Mulden 1 bis 6: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s pits 1 to 6: %1</source>
        <translation>Mulden 1 bis 6 des Computers: %1</translation>
    </message>
    <message>
        <source>%1. Captured: %2 %3, %4 %5</source>
        <translation>%1. Gefangen: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Player %1&apos;s pit %2, %3</source>
        <translation>Mulde %2 von Spieler %1, %3</translation>
    </message>
    <message>
        <source>Your pit %1, %2</source>
        <translation>Deine Mulde %1, %2</translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1, %2</source>
        <translation>Mulde %1 des Computers, %2</translation>
    </message>
</context>
<context>
    <name>games::frmBeans</name>
    <message>
        <source>Jar</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>The jar is empty</source>
        <translation>Das Glas ist leer</translation>
    </message>
    <message>
        <source>1 bean in the jar</source>
        <translation>1 Bohne im Glas</translation>
    </message>
    <message>
        <source>%1 beans in the jar</source>
        <translation>%1 Bohnen im Glas</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Du bist dran</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spieler %1 ist dran</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Computer ist dran<byte value="xd"/>Nimmt %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei<byte value="xd"/></translation>
    </message>
    <message>
        <source>Beans to Remove</source>
        <comment>fraBeans</comment>
        <translation>Bohnen nehmen</translation>
    </message>
    <message>
        <source>Remove 1 bean</source>
        <translation>1 Bohne nehmen</translation>
    </message>
    <message>
        <source>Remove %1 beans</source>
        <translation>%1 Bohnen nehmen</translation>
    </message>
</context>
<context>
    <name>games::frmBest</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Simon sagt – Bestwert</translation>
    </message>
    <message>
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %1 object game.<byte value="xd"/>Type Your Name</source>
        <comment>Label1</comment>
        <translation>Glückwunsch!<byte value="xd"/>Neuer Bestwert im Spiel<byte value="xd"/>mit %1 Kästchen.<byte value="xd"/>Tipp deinen Namen ein</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>games::frmCheck</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>white man</source>
        <translation>weißer Stein</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>schwarzer Stein</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>Your man, white</source>
        <translation>Dein Stein, weiß</translation>
    </message>
    <message>
        <source>Your king, white</source>
        <translation>Deine Dame, weiß</translation>
    </message>
    <message>
        <source>Computer&apos;s man, black</source>
        <translation>Stein des Computers, schwarz</translation>
    </message>
    <message>
        <source>Computer&apos;s king, black</source>
        <translation>Dame des Computers, schwarz</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Du bist dran<byte value="xd"/>Klick einen Stein</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <comment>lblMessage</comment>
        <translation>Computer<byte value="xd"/>zieht</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Dein Zug<byte value="xd"/>Klick einen Stein</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>Computer<byte value="xd"/>ist dran</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei<byte value="xd"/></translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <comment>lblMessage</comment>
        <translation>Computer gibt auf!</translation>
    </message>
    <message>
        <source>Computer is confused ...</source>
        <comment>lblMessage</comment>
        <translation>Computer ist verwirrt ...</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Du</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>cmdAnswer</comment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>cmdAnswer</comment>
        <translation>N&amp;ein</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Wohin ziehen?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Noch mal schlagen?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Dein Zug<byte value="xd"/>Klick auf einen Stein</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>Computer<byte value="xd"/>ist dran<byte value="xd"/>Von hier</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>Computer<byte value="xd"/>zieht<byte value="xd"/>Von hier</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>Computer<byte value="xd"/>ist dran<byte value="xd"/>Nach hier</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>Computer<byte value="xd"/>zieht<byte value="xd"/>Nach hier</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 in Spalte %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Reihe %1: leer</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Reihe %1: %2</translation>
    </message>
    <message>
        <source>%1. You have taken %2, the computer %3</source>
        <translation>%1. Du hast %2 geschlagen, der Computer %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Reihe %1, Spalte %2, %3</translation>
    </message>
</context>
<context>
    <name>games::frmCode</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Red (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Rot (%1)</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Yellow (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Gelb (%1)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Blau (%1)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Green (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Grün (%1)</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>White (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Weiß (%1)</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Purple (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Lila (%1)</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Gray (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Grau (%1)</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Aqua (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Türkis (%1)</translation>
    </message>
    <message>
        <source>Hidden code</source>
        <translation>Versteckter Code</translation>
    </message>
    <message>
        <source>Colors </source>
        <comment>Frame1</comment>
        <translation>Farben </translation>
    </message>
    <message>
        <source>Solution:</source>
        <comment>Label1</comment>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <comment>cmdErase</comment>
        <translation>&amp;Versuch löschen</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>lblMessage</comment>
        <translation>Farben auch doppelt</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>lblMessage</comment>
        <translation>Keine Farbe doppelt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1: %2: %3|%4, %3 in the right place, %4 of a right colour elsewhere</source>
        <extracomment>A row (%1), its pegs (%2) and the counts it earned as the board shows them (%3|%4)</extracomment>
        <translation>Reihe %1: %2: %3|%4, %3 an der richtigen Stelle, %4 mit richtiger Farbe an anderer Stelle</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Reihe %1: %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Lösung: %1</translation>
    </message>
    <message>
        <source>Solution: hidden</source>
        <translation>Lösung: versteckt</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, Taste %2</translation>
    </message>
</context>
<context>
    <name>games::frmConc</name>
    <message>
        <source>Player 1 Matches</source>
        <comment>lblP1</comment>
        <translation>Paare Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <comment>lblP2</comment>
        <translation>Paare Spieler 2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Guesses</source>
        <comment>lblP2</comment>
        <translation><byte value="xd"/>Versuche</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation>Spieler %1<byte value="xd"/>Wähl eine Karte</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Wähl eine Karte</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>It&apos;s a Tie!</source>
        <comment>lblMessage</comment>
        <translation>Spiel vorbei<byte value="xd"/>Unentschieden!</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>Spiel vorbei<byte value="xd"/>Spieler %1 gewinnt!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation>Spieler %1<byte value="xd"/>Wähl noch eine Karte</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Wähl noch eine Karte</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Again</source>
        <comment>lblMessage</comment>
        <translation>Spieler %1<byte value="xd"/>Wähl noch mal</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick A Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Wähl eine Karte</translation>
    </message>
    <message>
        <source>No cards dealt</source>
        <translation>Keine Karten ausgeteilt</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n Karte verdeckt</numerusform>
            <numerusform>%n Karten verdeckt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down; face up: %1</source>
        <translation>
            <numerusform>%n Karte verdeckt; aufgedeckt: %1</numerusform>
            <numerusform>%n Karten verdeckt; aufgedeckt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>weg</translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <extracomment>A card&apos;s place on the table (%1) and what lies there (%2)</extracomment>
        <translation>Karte %1, %2</translation>
    </message>
</context>
<context>
    <name>games::frmFive</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Du bist dran<byte value="xd"/>Klick ein Feld</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spieler %1 ist dran<byte value="xd"/>Klick ein Feld</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Computer<byte value="xd"/>ist dran</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei<byte value="xd"/></translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Brett voll – kein Sieger!</translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <comment>lblMessage</comment>
        <translation>Computer gibt auf!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>roter Stein</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>blauer Stein</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>rot in Spalte %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>blau in Spalte %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Reihe %1, Spalte %2, roter Stein</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Reihe %1, Spalte %2, blauer Stein</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Reihe %1, Spalte %2, leer</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Reihe %1: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Reihe %1: leer</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Gewinnlinie</translation>
    </message>
</context>
<context>
    <name>games::frmFour</name>
    <message>
        <source>Orange ball</source>
        <translation>Orange Kugel</translation>
    </message>
    <message>
        <source>Black-and-white ball</source>
        <translation>Schwarz-weiße Kugel</translation>
    </message>
    <message>
        <source>Your Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Du bist dran<byte value="xd"/>Klick eine Spalte</translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Spieler %1 ist dran<byte value="xd"/>Klick eine Spalte</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>Computer<byte value="xd"/>ist dran</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Spiel vorbei<byte value="xd"/></translation>
    </message>
    <message>
        <source>No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Kein Sieger!</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Gewinnlinie</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>black-and-white</source>
        <translation>schwarz-weiß</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Column %1, %2</source>
        <translation>Spalte %1, %2</translation>
    </message>
</context>
<context>
    <name>games::frmPeg</name>
    <message>
        <source>Diamond</source>
        <comment>optGame</comment>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Square</source>
        <comment>optGame</comment>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <comment>optGame</comment>
        <translation>Strahler</translation>
    </message>
    <message>
        <source>Box</source>
        <comment>optGame</comment>
        <translation>Kasten</translation>
    </message>
    <message>
        <source>Pulsar</source>
        <comment>optGame</comment>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>optGame</comment>
        <translation>Flughund</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Border</source>
        <comment>optGame</comment>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Puzzle wählen – Klick GO</translation>
    </message>
    <message>
        <source>Move Which Peg?</source>
        <comment>lblMessage</comment>
        <translation>Welchen Stift ziehen?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>Wohin ziehen?</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Peg</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Hole %1, peg</source>
        <translation>Loch %1, Stift</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Loch %1, leer</translation>
    </message>
    <message>
        <source>Hole %1, peg, picked</source>
        <translation>Loch %1, Stift, ausgewählt</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Fertiges Puzzle:</translation>
    </message>
    <message>
        <source>Cross hole %1</source>
        <translation>Kreuz, Loch %1</translation>
    </message>
    <message>
        <source>Finished cross hole %1</source>
        <translation>Fertiges Kreuz, Loch %1</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Puzzle-Auswahl:</translation>
    </message>
</context>
<context>
    <name>games::frmRev</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Du bist dran<byte value="xd"/>Klick ein Feld</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spieler %1 ist dran<byte value="xd"/>Klick ein Feld</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Computer<byte value="xd"/>ist dran</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>roter Stein</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>blauer Stein</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>rot in Spalte %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>blau in Spalte %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Reihe %1, Spalte %2, roter Stein</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Reihe %1, Spalte %2, blauer Stein</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Reihe %1, Spalte %2, leer</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Reihe %1: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Reihe %1: leer</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <comment>cmdPass</comment>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Computer<byte value="xd"/>passt</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel gestoppt<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1. Red %2, blue %3</source>
        <translation>%1. Rot %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>games::frmSPuz</name>
    <message>
        <source>Piece %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Fertiges Puzzle</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Fertiges Puzzle:</translation>
    </message>
    <message>
        <source>Puzzles:</source>
        <comment>lblPuzzle</comment>
        <translation>Puzzles:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>Numbers</source>
        <comment>optType</comment>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Letters</source>
        <comment>optType</comment>
        <translation>ABC</translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>optType</comment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <comment>fraType</comment>
        <translation>Puzzle-Art</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 Teile</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 Teile</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 Teile</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 Teile</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Profi</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>Puzzle &amp;mischen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The numbers 1 to %1 in order</source>
        <translation>Die Zahlen 1 bis %1 der Reihe nach</translation>
    </message>
    <message>
        <source>The letters A to %1 in order</source>
        <translation>Die Buchstaben A bis %1 der Reihe nach</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>obere Mitte</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>untere Mitte</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>far left</source>
        <translation>ganz links</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>far right</source>
        <translation>ganz rechts</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A piece&apos;s place in the picture: the word of its row, then the word of its column (&quot;top left&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 of the %2</source>
        <extracomment>What a piece shows: its place in the picture, then the picture&apos;s name (&quot;top left of the Balloon&quot;).</extracomment>
        <translation>%2, %1</translation>
    </message>
    <message>
        <source>Piece %1, empty</source>
        <translation>Teil %1, leer</translation>
    </message>
    <message>
        <source>Piece %1, %2</source>
        <translation>Teil %1, %2</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>Puzzle &amp;lösen</translation>
    </message>
    <message>
        <source>Too Many Moves!</source>
        <translation>Zu viele Züge!</translation>
    </message>
    <message>
        <source>You&apos;ve taken too many moves, I&apos;ll solve it for you.</source>
        <translation>Du hast zu viele Züge gebraucht. Ich löse es für dich.</translation>
    </message>
</context>
<context>
    <name>games::frmSimon</name>
    <message>
        <source>Beach ball</source>
        <translation>Wasserball</translation>
    </message>
    <message>
        <source>Wrapped gift</source>
        <translation>Geschenk</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <translation>Teddybär</translation>
    </message>
    <message>
        <source>Letter blocks</source>
        <translation>Buchstabenwürfel</translation>
    </message>
    <message>
        <source>Duck on water</source>
        <translation>Ente auf dem Wasser</translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation>Hamburger</translation>
    </message>
    <message>
        <source>Hot dog</source>
        <translation>Hotdog</translation>
    </message>
    <message>
        <source>Banana split</source>
        <translation>Bananensplit</translation>
    </message>
    <message>
        <source>Clown</source>
        <translation>Clown</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Kästchen %1</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Tall rectangle</source>
        <translation>Hohes Rechteck</translation>
    </message>
    <message>
        <source>Wide rectangle</source>
        <translation>Breites Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Flat ellipse</source>
        <translation>Flache Ellipse</translation>
    </message>
    <message>
        <source>Tall ellipse</source>
        <translation>Hohe Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>Label10</comment>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Best Score</source>
        <comment>Label11</comment>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <comment>Label12</comment>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>See Pattern</source>
        <comment>cmdSee</comment>
        <translation>Muster zeigen</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Klick diesen Knopf</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s colour (%1) and shape (%2), &quot;White square&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Du bist zu gut!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <comment>lblMessage</comment>
        <translation>Wiederhole<byte value="xd"/>das Muster:<byte value="xd"/>Klick die Kästchen</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Gut!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Schade ...<byte value="xd"/>Schau noch mal</translation>
    </message>
    <message>
        <source>Box %1, %2</source>
        <extracomment>A box by its number (%1) and what it shows (%2), &quot;Box 3, white square&quot;</extracomment>
        <translation>Kästchen %1, %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei</translation>
    </message>
</context>
<context>
    <name>games::frmTwist</name>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>hellrot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>helltürkis</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Reihe %1: %2.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 counter-clockwise.</source>
        <translation>Der Block in Reihe %1, Spalte %2 dreht sich gegen den Uhrzeigersinn.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 clockwise.</source>
        <translation>Der Block in Reihe %1, Spalte %2 dreht sich im Uhrzeigersinn.</translation>
    </message>
    <message>
        <source>Left Click-CCW          Right Click-CW</source>
        <comment>lblMoves</comment>
        <translation>Linksklick: linksrum      Rechtsklick: rechtsrum</translation>
    </message>
    <message>
        <source>Enter turns the block under the cursor clockwise, Shift+Enter counter-clockwise</source>
        <translation>Enter dreht den Block unter dem Rahmen im Uhrzeigersinn, Umschalt+Enter gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Fertiges Puzzle:</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Fertiges Puzzle</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 Teile</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 Teile</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 Teile</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 Teile</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Profi</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>Puzzle &amp;mischen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Block %1, rows %2 and %3, columns %4 and %5: %6</source>
        <translation>Block %1, Reihen %2 und %3, Spalten %4 und %5: %6</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>Puzzle &amp;lösen</translation>
    </message>
</context>
<context>
    <name>games::frmWall</name>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Du bist dran</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spieler %1 ist dran</translation>
    </message>
    <message>
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %1</source>
        <comment>lblMessage</comment>
        <translation>Computer ist dran<byte value="xd"/>Setzt %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Spiel vorbei<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Spiel vorbei<byte value="xd"/></translation>
    </message>
    <message>
        <source>Blocks to Add</source>
        <comment>fraBlocks</comment>
        <translation>Steine setzen</translation>
    </message>
    <message>
        <source>Add 1 block</source>
        <translation>1 Stein setzen</translation>
    </message>
    <message>
        <source>Add %1 blocks</source>
        <translation>%1 Steine setzen</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>%1 of %2 blocks built</source>
        <translation>%1 von %2 Steinen gebaut</translation>
    </message>
</context>
<context>
    <name>games::frmstar</name>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>optGame</comment>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Alone</source>
        <comment>optGame</comment>
        <translation>Allein</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Flip</source>
        <comment>optGame</comment>
        <translation>Wende</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>optGame</comment>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>Triangle</source>
        <comment>optGame</comment>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Car</source>
        <comment>optGame</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Free Play</source>
        <comment>optGame</comment>
        <translation>Freispiel</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Puzzle wählen – Klick GO</translation>
    </message>
    <message>
        <source>Move Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>Welchen Stein ziehen?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>Wohin ziehen?</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Hole %1, piece</source>
        <translation>Loch %1, Stein</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Loch %1, leer</translation>
    </message>
    <message>
        <source>Hole %1, piece, picked</source>
        <translation>Loch %1, Stein, ausgewählt</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Fertiges Puzzle:</translation>
    </message>
    <message>
        <source>Star hole %1</source>
        <translation>Stern, Loch %1</translation>
    </message>
    <message>
        <source>Finished star hole %1</source>
        <translation>Fertiger Stern, Loch %1</translation>
    </message>
    <message>
        <source>Computer Solve</source>
        <translation>Computer löst</translation>
    </message>
    <message>
        <source>Computer Solve?</source>
        <comment>chkSolve</comment>
        <translation>Computer löst?</translation>
    </message>
    <message>
        <source>Make Move</source>
        <translation>Zug machen</translation>
    </message>
    <message>
        <source>Make Move</source>
        <comment>lblMove</comment>
        <translation>Zug machen</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Puzzle-Auswahl:</translation>
    </message>
    <message>
        <source>Remove Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>Welchen Stein nehmen?</translation>
    </message>
    <message>
        <source>Solved! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>Gelöst! – Klick STOP</translation>
    </message>
    <message>
        <source>You did it! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>Geschafft! – Klick STOP</translation>
    </message>
</context>
<context>
    <name>games::optCode</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Codeknacker – Optionen</translation>
    </message>
    <message>
        <source> %1 Positions</source>
        <comment>optPositions</comment>
        <translation> %1 Stellen</translation>
    </message>
    <message>
        <source> %1 Colors</source>
        <comment>optColors</comment>
        <translation> %1 Farben</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <comment>Frame1</comment>
        <translation>Stellen im Code</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <comment>Frame2</comment>
        <translation>Farben im Code</translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <comment>Frame3</comment>
        <translation>Farben doppelt?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>optRepeat</comment>
        <translation>Keine Farbe doppelt</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>optRepeat</comment>
        <translation>Farben auch doppelt</translation>
    </message>
</context>
<context>
    <name>games::optConc</name>
    <message>
        <source>Concentration Options</source>
        <translation>Paare finden – Optionen</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <comment>Frame1</comment>
        <translation>Wie viele Spieler?</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <comment>Frame2</comment>
        <translation>Wie viele Karten?</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Anzahl der Karten</translation>
    </message>
</context>
<context>
    <name>games::optSimon</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Simon sagt – Optionen</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <comment>Frame1</comment>
        <translation>Was zeigen?</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>optType</comment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>optType</comment>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>optType</comment>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <comment>Frame2</comment>
        <translation>Wie viele Kästchen?</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Anzahl der Kästchen</translation>
    </message>
</context>
<context>
    <name>ui::HelpViewer</name>
    <message>
        <source>Trovalo Help</source>
        <translation>Trovalo-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file could not be opened:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei konnte nicht geöffnet werden:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topic not found&lt;/h2&gt;&lt;p&gt;The help file &lt;tt&gt;%1&lt;/tt&gt; has no topic &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Thema nicht gefunden&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;tt&gt;%1&lt;/tt&gt; hat kein Thema „%2“.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Zum Inhalt&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ui::Label</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Bestwert</translation>
    </message>
</context>
<context>
    <name>ui::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
</context>
</TS>
