<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>app::BoardCursor</name>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
</context>
<context>
    <name>app::GameEntry</name>
    <message>
        <source>Checkers</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Quattro in fila</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rovescia</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Cinque in fila</translation>
    </message>
    <message>
        <source>Acey Deucey</source>
        <translation>In mezzo</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Codice segreto</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Simon dice</translation>
    </message>
    <message>
        <source>Peg Puzzle</source>
        <translation>Puzzle a pioli</translation>
    </message>
    <message>
        <source>Slider Puzzle</source>
        <translation>Puzzle scorrevole</translation>
    </message>
    <message>
        <source>Star Puzzle</source>
        <translation>Puzzle a stella</translation>
    </message>
    <message>
        <source>Twister Puzzle</source>
        <translation>Puzzle girevole</translation>
    </message>
    <message>
        <source>Awari</source>
        <translation>Awari</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Alza il muro</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Caramelle</translation>
    </message>
</context>
<context>
    <name>app::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <comment>cmdNew</comment>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>cmdOptions</comment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>cmdExit</comment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation>Pulsanti del gioco</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>cmdExit</comment>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>lblPlayer</comment>
        <translation>Giocat. 1</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>lblPlayer</comment>
        <translation>Giocat. 2</translation>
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
        <translation>Opzioni di Dama</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Opzioni di Quattro in fila</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Opzioni di Rovescia</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Opzioni di Cinque in fila</translation>
    </message>
    <message>
        <source>Awari Options</source>
        <translation>Opzioni di Awari</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Opzioni di Alza il muro</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Opzioni di Caramelle</translation>
    </message>
</context>
<context>
    <name>app::TwoSidedOptions</name>
    <message>
        <source>Number of Players</source>
        <comment>Frame2</comment>
        <translation>Numero di giocatori</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>Un giocatore</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <comment>Frame3</comment>
        <translation>Chi comincia?</translation>
    </message>
    <message>
        <source>You </source>
        <comment>optFirst</comment>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>optFirst</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>Frame1</comment>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Esperto</translation>
    </message>
</context>
<context>
    <name>app::frmMenu</name>
    <message>
        <source>Sound</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Trovalo, Version 5.0</source>
        <translation>Trovalo, versione 5.0</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Shapes as well as colours</source>
        <translation>Forme oltre ai colori</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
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
        <translation>Carta</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picche</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Quadri</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card for screen readers: its rank (%1) and its suit (%2), &quot;Queen of Hearts&quot;</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Coperta</translation>
    </message>
</context>
<context>
    <name>games::TwoSidedWindow</name>
    <message>
        <source>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>Vince il giocatore %1!</translation>
    </message>
    <message>
        <source>You Win!</source>
        <comment>lblMessage</comment>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <comment>lblMessage</comment>
        <translation>Vince il computer!</translation>
    </message>
</context>
<context>
    <name>games::frmAcey</name>
    <message>
        <source>A Winner!</source>
        <comment>lblMessage</comment>
        <translation>Vinto!</translation>
    </message>
    <message>
        <source>Good Choice!</source>
        <comment>lblMessage</comment>
        <translation>Bella scelta!</translation>
    </message>
    <message>
        <source>Big Score!</source>
        <comment>lblMessage</comment>
        <translation>Gran colpo!</translation>
    </message>
    <message>
        <source>Sorry - You Lose ...</source>
        <comment>lblMessage</comment>
        <translation>Peccato - Hai perso ...</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <comment>lblMessage</comment>
        <translation>Oh no!</translation>
    </message>
    <message>
        <source>Watch Your Score!</source>
        <comment>lblMessage</comment>
        <translation>Occhio ai punti!</translation>
    </message>
    <message>
        <source>Smart Bet!</source>
        <comment>lblMessage</comment>
        <translation>Puntata furba!</translation>
    </message>
    <message>
        <source>You Played It Safe!</source>
        <comment>lblMessage</comment>
        <translation>Scelta prudente!</translation>
    </message>
    <message>
        <source>No Loss Here!</source>
        <comment>lblMessage</comment>
        <translation>Niente perso!</translation>
    </message>
    <message>
        <source>Cards, bet and scores</source>
        <translation>Carte, puntata e punteggi</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <comment>lblP3</comment>
        <translation>Nel mazzo</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <comment>lblP1</comment>
        <translation>Tua puntata</translation>
    </message>
    <message>
        <source>Your Score</source>
        <comment>lblP0</comment>
        <translation>I tuoi punti</translation>
    </message>
    <message>
        <source>High Score</source>
        <comment>lblP2</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <translation>La tua puntata</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>cmdReset</comment>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;Deal New Cards</source>
        <comment>cmdDeal</comment>
        <translation>&amp;Nuove carte</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Click New Game To Start</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Clicca Gioca per cominciare</translation>
    </message>
    <message>
        <source>Make Your Bet<byte value="xd"/>
Click Middle Card</source>
        <comment>lblMessage</comment>
        <translation>Fai la tua puntata<byte value="xd"/>
Clicca la carta di mezzo</translation>
    </message>
    <message>
        <source>Left card, %1</source>
        <translation>Carta a sinistra, %1</translation>
    </message>
    <message>
        <source>Right card, %1</source>
        <translation>Carta a destra, %1</translation>
    </message>
    <message>
        <source>You&apos;re Out of Points!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>Punti finiti!<byte value="xd"/>
Partita finita</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation>Carte finite!<byte value="xd"/>
Partita finita<byte value="xd"/>
Nuovo record - Ottimo lavoro!</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>Carte finite!<byte value="xd"/>
Partita finita</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Partita finita<byte value="xd"/>
Nuovo record - Ottimo lavoro!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Partita finita</translation>
    </message>
    <message>
        <source>Middle card, %1</source>
        <translation>Carta di mezzo, %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>nessuna carta</translation>
    </message>
    <message>
        <source>Left card: %1; middle card: %2; right card: %3; score %4</source>
        <translation>Carta a sinistra: %1; carta di mezzo: %2; carta a destra: %3; punti %4</translation>
    </message>
</context>
<context>
    <name>games::frmAwari</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Clicca una buca</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al giocatore %1<byte value="xd"/>Clicca una buca</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al<byte value="xd"/>computer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita fermata<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita<byte value="xd"/></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 seme</translation>
    </message>
    <message>
        <source>%1 seeds</source>
        <translation>%1 semi</translation>
    </message>
    <message>
        <source>Pit %1</source>
        <translation>Buca %1</translation>
    </message>
    <message>
        <source>Sowing goes up</source>
        <translation>La semina va in su</translation>
    </message>
    <message>
        <source>Sowing goes down</source>
        <translation>La semina va in giù</translation>
    </message>
    <message>
        <source>Player %1&apos;s pits 1 to 6: %2</source>
        <translation>Buche da 1 a 6 del giocatore %1: %2</translation>
    </message>
    <message>
        <source>Your pits 1 to 6: %1</source>
        <translation>Le tue buche da 1 a 6: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s pits 1 to 6: %1</source>
        <translation>Buche da 1 a 6 del computer: %1</translation>
    </message>
    <message>
        <source>%1. Captured: %2 %3, %4 %5</source>
        <translation>%1. Semi catturati: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Player %1&apos;s pit %2, %3</source>
        <translation>Buca %2 del giocatore %1, %3</translation>
    </message>
    <message>
        <source>Your pit %1, %2</source>
        <translation>La tua buca %1, %2</translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1, %2</source>
        <translation>Buca %1 del computer, %2</translation>
    </message>
</context>
<context>
    <name>games::frmBeans</name>
    <message>
        <source>Jar</source>
        <translation>Barattolo</translation>
    </message>
    <message>
        <source>The jar is empty</source>
        <translation>Il barattolo è vuoto</translation>
    </message>
    <message>
        <source>1 bean in the jar</source>
        <translation>1 caramella nel barattolo</translation>
    </message>
    <message>
        <source>%1 beans in the jar</source>
        <translation>%1 caramelle nel barattolo</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca a te</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al giocatore %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al computer<byte value="xd"/>Ne toglie %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita<byte value="xd"/></translation>
    </message>
    <message>
        <source>Beans to Remove</source>
        <comment>fraBeans</comment>
        <translation>Togli caramelle</translation>
    </message>
    <message>
        <source>Remove 1 bean</source>
        <translation>Togli 1 caramella</translation>
    </message>
    <message>
        <source>Remove %1 beans</source>
        <translation>Togli %1 caramelle</translation>
    </message>
</context>
<context>
    <name>games::frmBest</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Record di Simon dice</translation>
    </message>
    <message>
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %1 object game.<byte value="xd"/>Type Your Name</source>
        <comment>Label1</comment>
        <translation>Complimenti!<byte value="xd"/>Hai un nuovo record<byte value="xd"/>nel gioco con %1 riquadri.<byte value="xd"/>Scrivi il tuo nome</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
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
        <translation>vuota</translation>
    </message>
    <message>
        <source>white man</source>
        <translation>pedina bianca</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>dama bianca</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>pedina nera</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>dama nera</translation>
    </message>
    <message>
        <source>Your man, white</source>
        <translation>La tua pedina, bianca</translation>
    </message>
    <message>
        <source>Your king, white</source>
        <translation>La tua dama, bianca</translation>
    </message>
    <message>
        <source>Computer&apos;s man, black</source>
        <translation>Pedina del computer, nera</translation>
    </message>
    <message>
        <source>Computer&apos;s king, black</source>
        <translation>Dama del computer, nera</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Clicca una pedina</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <comment>lblMessage</comment>
        <translation>Mossa del<byte value="xd"/>computer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>La tua mossa<byte value="xd"/>Clicca una pedina</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>Tocca al<byte value="xd"/>computer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita<byte value="xd"/></translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <comment>lblMessage</comment>
        <translation>Il computer rinuncia!</translation>
    </message>
    <message>
        <source>Computer is confused ...</source>
        <comment>lblMessage</comment>
        <translation>Il computer è confuso ...</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>cmdAnswer</comment>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>cmdAnswer</comment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Dove vai?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Mangi ancora?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>La tua mossa<byte value="xd"/>Clicca su una pedina</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>Tocca al<byte value="xd"/>computer<byte value="xd"/>Da qui</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>Mossa del<byte value="xd"/>computer<byte value="xd"/>Da qui</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>Tocca al<byte value="xd"/>computer<byte value="xd"/>Va qui</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>Mossa del<byte value="xd"/>computer<byte value="xd"/>Va qui</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 nella colonna %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Riga %1: vuota</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>%1. You have taken %2, the computer %3</source>
        <translation>%1. Pedine mangiate: tu %2, il computer %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Riga %1, colonna %2, %3</translation>
    </message>
</context>
<context>
    <name>games::frmCode</name>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Red (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Rosso (%1)</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Yellow (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Giallo (%1)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Blue (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Blu (%1)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Verde (%1)</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>White (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Bianco (%1)</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Purple (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Viola (%1)</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Gray (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Grigio (%1)</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Aqua (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Acqua (%1)</translation>
    </message>
    <message>
        <source>Hidden code</source>
        <translation>Codice nascosto</translation>
    </message>
    <message>
        <source>Colors </source>
        <comment>Frame1</comment>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Solution:</source>
        <comment>Label1</comment>
        <translation>Soluzione:</translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <comment>cmdErase</comment>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>lblMessage</comment>
        <translation>Colori anche ripetuti</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>lblMessage</comment>
        <translation>Colori tutti diversi</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Row %1: %2: %3|%4, %3 in the right place, %4 of a right colour elsewhere</source>
        <extracomment>A row (%1), its pegs (%2) and the counts it earned as the board shows them (%3|%4)</extracomment>
        <translation>Riga %1: %2: %3|%4, %3 al posto giusto, %4 di un colore giusto ma al posto sbagliato</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Soluzione: %1</translation>
    </message>
    <message>
        <source>Solution: hidden</source>
        <translation>Soluzione: nascosta</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, tasto %2</translation>
    </message>
</context>
<context>
    <name>games::frmConc</name>
    <message>
        <source>Player 1 Matches</source>
        <comment>lblP1</comment>
        <translation>Coppie<byte value="xd"/>giocat. 1</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <comment>lblP2</comment>
        <translation>Coppie<byte value="xd"/>giocat. 2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Guesses</source>
        <comment>lblP2</comment>
        <translation><byte value="xd"/>Tentativi</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation>Giocatore %1<byte value="xd"/>Scegli una carta</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Scegli una carta</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>It&apos;s a Tie!</source>
        <comment>lblMessage</comment>
        <translation>Partita finita<byte value="xd"/>Parità!</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>Partita finita<byte value="xd"/>Vince il giocatore %1!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation>Giocatore %1<byte value="xd"/>Scegli un&apos;altra carta</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Scegli un&apos;altra carta</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Again</source>
        <comment>lblMessage</comment>
        <translation>Giocatore %1<byte value="xd"/>Scegli ancora</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick A Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Scegli una carta</translation>
    </message>
    <message>
        <source>No cards dealt</source>
        <translation>Nessuna carta in tavola</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carta coperta</numerusform>
            <numerusform>%n carte coperte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down; face up: %1</source>
        <translation>
            <numerusform>%n carta coperta; scoperte: %1</numerusform>
            <numerusform>%n carte coperte; scoperte: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>presa</translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <extracomment>A card&apos;s place on the table (%1) and what lies there (%2)</extracomment>
        <translation>Carta %1, %2</translation>
    </message>
</context>
<context>
    <name>games::frmFive</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Clicca la griglia</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al giocatore %1<byte value="xd"/>Clicca la griglia</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al<byte value="xd"/>computer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita<byte value="xd"/></translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Griglia piena-Nessun vincitore!</translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <comment>lblMessage</comment>
        <translation>Il computer si arrende!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>disco rosso</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>disco blu</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>rosso nella colonna %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>blu nella colonna %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Riga %1, colonna %2, disco rosso</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Riga %1, colonna %2, disco blu</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Riga %1, colonna %2, vuota</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Riga %1: vuota</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Fila vincente</translation>
    </message>
</context>
<context>
    <name>games::frmFour</name>
    <message>
        <source>Orange ball</source>
        <translation>Pallina arancione</translation>
    </message>
    <message>
        <source>Black-and-white ball</source>
        <translation>Pallina bianca e nera</translation>
    </message>
    <message>
        <source>Your Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Tocca a te<byte value="xd"/>Clicca una colonna</translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Giocatore %1<byte value="xd"/>Clicca una colonna</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>Tocca al<byte value="xd"/>computer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Partita finita<byte value="xd"/></translation>
    </message>
    <message>
        <source>No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Nessun vincitore!</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Fila vincente</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>black-and-white</source>
        <translation>bianca e nera</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonna %1: %2</translation>
    </message>
    <message>
        <source>Column %1, %2</source>
        <translation>Colonna %1, %2</translation>
    </message>
</context>
<context>
    <name>games::frmPeg</name>
    <message>
        <source>Diamond</source>
        <comment>optGame</comment>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Square</source>
        <comment>optGame</comment>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <comment>optGame</comment>
        <translation>Riflettore</translation>
    </message>
    <message>
        <source>Box</source>
        <comment>optGame</comment>
        <translation>Scatola</translation>
    </message>
    <message>
        <source>Pulsar</source>
        <comment>optGame</comment>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>optGame</comment>
        <translation>Pipistrello</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Border</source>
        <comment>optGame</comment>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Assolo</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Scegli il puzzle-Clicca GO</translation>
    </message>
    <message>
        <source>Move Which Peg?</source>
        <comment>lblMessage</comment>
        <translation>Quale piolo muovi?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>Dove vai?</translation>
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
        <translation>Piolo</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Hole %1, peg</source>
        <translation>Buco %1, piolo</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Buco %1, vuoto</translation>
    </message>
    <message>
        <source>Hole %1, peg, picked</source>
        <translation>Buco %1, piolo, scelto</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Puzzle finito:</translation>
    </message>
    <message>
        <source>Cross hole %1</source>
        <translation>Buco %1 della croce</translation>
    </message>
    <message>
        <source>Finished cross hole %1</source>
        <translation>Buco %1 della croce finita</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Scegli il puzzle:</translation>
    </message>
</context>
<context>
    <name>games::frmRev</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca a te<byte value="xd"/>Clicca la griglia</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al giocatore %1<byte value="xd"/>Clicca la griglia</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al<byte value="xd"/>computer</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>disco rosso</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>disco blu</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>rosso nella colonna %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>blu nella colonna %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Riga %1, colonna %2, disco rosso</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Riga %1, colonna %2, disco blu</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Riga %1, colonna %2, vuota</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Riga %1: vuota</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <comment>cmdPass</comment>
        <translation>&amp;Passo</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Il computer<byte value="xd"/>passa</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita fermata<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1. Red %2, blue %3</source>
        <translation>%1. Rosso %2, blu %3</translation>
    </message>
</context>
<context>
    <name>games::frmSPuz</name>
    <message>
        <source>Piece %1</source>
        <translation>Pezzo %1</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Puzzle finito</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Puzzle finito:</translation>
    </message>
    <message>
        <source>Puzzles:</source>
        <comment>lblPuzzle</comment>
        <translation>Immagini:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Mosse:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Numbers</source>
        <comment>optType</comment>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Letters</source>
        <comment>optType</comment>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>optType</comment>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <comment>fraType</comment>
        <translation>Tipo di puzzle</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 pezzi</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 pezzi</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 pezzi</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 pezzi</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Mescola il puzzle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The numbers 1 to %1 in order</source>
        <translation>I numeri da 1 a %1 in ordine</translation>
    </message>
    <message>
        <source>The letters A to %1 in order</source>
        <translation>Le lettere dalla A alla %1 in ordine</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Parte %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>senza nome</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>lettera %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>in cima</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>al centro</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>in fondo</translation>
    </message>
    <message>
        <source>far left</source>
        <translation>all&apos;estrema sinistra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>far right</source>
        <translation>all&apos;estrema destra</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A piece&apos;s place in the picture: the word of its row, then the word of its column (&quot;top left&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 of the %2</source>
        <extracomment>What a piece shows: its place in the picture, then the picture&apos;s name (&quot;top left of the Balloon&quot;).</extracomment>
        <translation>%1 dell&apos;immagine %2</translation>
    </message>
    <message>
        <source>Piece %1, empty</source>
        <translation>Pezzo %1, vuoto</translation>
    </message>
    <message>
        <source>Piece %1, %2</source>
        <translation>Pezzo %1, %2</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Ricomponi il puzzle</translation>
    </message>
    <message>
        <source>Too Many Moves!</source>
        <translation>Troppe mosse!</translation>
    </message>
    <message>
        <source>You&apos;ve taken too many moves, I&apos;ll solve it for you.</source>
        <translation>Hai fatto troppe mosse: lo risolvo io per te.</translation>
    </message>
</context>
<context>
    <name>games::frmSimon</name>
    <message>
        <source>Beach ball</source>
        <translation>Pallone da spiaggia</translation>
    </message>
    <message>
        <source>Wrapped gift</source>
        <translation>Pacco regalo</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <translation>Orsetto</translation>
    </message>
    <message>
        <source>Letter blocks</source>
        <translation>Cubi con le lettere</translation>
    </message>
    <message>
        <source>Duck on water</source>
        <translation>Papera sull&apos;acqua</translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation>Hamburger</translation>
    </message>
    <message>
        <source>Hot dog</source>
        <translation>Hot dog</translation>
    </message>
    <message>
        <source>Banana split</source>
        <translation>Banana split</translation>
    </message>
    <message>
        <source>Clown</source>
        <translation>Pagliaccio</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Riquadro %1</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Tall rectangle</source>
        <translation>Rettangolo alto</translation>
    </message>
    <message>
        <source>Wide rectangle</source>
        <translation>Rettangolo largo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Flat ellipse</source>
        <translation>Ovale schiacciato</translation>
    </message>
    <message>
        <source>Tall ellipse</source>
        <translation>Ovale alto</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Esagono</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Ottagono</translation>
    </message>
    <message>
        <source>White</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>grigio scuro</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>Label10</comment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Best Score</source>
        <comment>Label11</comment>
        <translation>Miglior punteggio</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <comment>Label12</comment>
        <translation>Record di sempre</translation>
    </message>
    <message>
        <source>See Pattern</source>
        <comment>cmdSee</comment>
        <translation>Vedi sequenza</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Clicca questo pulsante</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s colour (%1) and shape (%2), &quot;White square&quot;</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Sei un fenomeno!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <comment>lblMessage</comment>
        <translation>Ripeti la sequenza<byte value="xd"/>cliccando<byte value="xd"/>sui riquadri</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Bene</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Peccato ...<byte value="xd"/>Guarda di nuovo</translation>
    </message>
    <message>
        <source>Box %1, %2</source>
        <extracomment>A box by its number (%1) and what it shows (%2), &quot;Box 3, white square&quot;</extracomment>
        <translation>Riquadro %1, %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita</translation>
    </message>
</context>
<context>
    <name>games::frmTwist</name>
    <message>
        <source>light blue</source>
        <translation>blu chiaro</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rosso chiaro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta chiaro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano chiaro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Riga %1: %2.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 counter-clockwise.</source>
        <translation>Il blocco alla riga %1, colonna %2 gira in senso antiorario.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 clockwise.</source>
        <translation>Il blocco alla riga %1, colonna %2 gira in senso orario.</translation>
    </message>
    <message>
        <source>Left Click-CCW          Right Click-CW</source>
        <comment>lblMoves</comment>
        <translation>Clic sinistro-Antiorario      Clic destro-Orario</translation>
    </message>
    <message>
        <source>Enter turns the block under the cursor clockwise, Shift+Enter counter-clockwise</source>
        <translation>Invio gira in senso orario il blocco sotto il cursore, Maiusc+Invio in senso antiorario</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Mosse:</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Puzzle finito:</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Puzzle finito</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 pezzi</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 pezzi</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 pezzi</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 pezzi</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Mescola il puzzle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Block %1, rows %2 and %3, columns %4 and %5: %6</source>
        <translation>Blocco %1, righe %2 e %3, colonne %4 e %5: %6</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Ricomponi il puzzle</translation>
    </message>
</context>
<context>
    <name>games::frmWall</name>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca a te</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tocca al giocatore %1</translation>
    </message>
    <message>
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %1</source>
        <comment>lblMessage</comment>
        <translation>Tocca al computer<byte value="xd"/>Ne aggiunge %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partita finita<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Partita finita<byte value="xd"/></translation>
    </message>
    <message>
        <source>Blocks to Add</source>
        <comment>fraBlocks</comment>
        <translation>Aggiungi mattoni</translation>
    </message>
    <message>
        <source>Add 1 block</source>
        <translation>Aggiungi 1 mattone</translation>
    </message>
    <message>
        <source>Add %1 blocks</source>
        <translation>Aggiungi %1 mattoni</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>%1 of %2 blocks built</source>
        <translation>%1 mattoni costruiti su %2</translation>
    </message>
</context>
<context>
    <name>games::frmstar</name>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Assolo</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>optGame</comment>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Alone</source>
        <comment>optGame</comment>
        <translation>Da sola</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Flip</source>
        <comment>optGame</comment>
        <translation>Capriola</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>optGame</comment>
        <translation>Punte</translation>
    </message>
    <message>
        <source>Triangle</source>
        <comment>optGame</comment>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Car</source>
        <comment>optGame</comment>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Free Play</source>
        <comment>optGame</comment>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Scegli il puzzle-Clicca GO</translation>
    </message>
    <message>
        <source>Move Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>Quale pedina muovi?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>Dove vai?</translation>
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
        <translation>Pedina</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Hole %1, piece</source>
        <translation>Buco %1, pedina</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Buco %1, vuoto</translation>
    </message>
    <message>
        <source>Hole %1, piece, picked</source>
        <translation>Buco %1, pedina, scelta</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Puzzle finito:</translation>
    </message>
    <message>
        <source>Star hole %1</source>
        <translation>Buco %1 della stella</translation>
    </message>
    <message>
        <source>Finished star hole %1</source>
        <translation>Buco %1 della stella finita</translation>
    </message>
    <message>
        <source>Computer Solve</source>
        <translation>Mostra soluzione</translation>
    </message>
    <message>
        <source>Computer Solve?</source>
        <comment>chkSolve</comment>
        <translation>Mostra soluzione</translation>
    </message>
    <message>
        <source>Make Move</source>
        <translation>Muovi</translation>
    </message>
    <message>
        <source>Make Move</source>
        <comment>lblMove</comment>
        <translation>Muovi</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Scegli il puzzle:</translation>
    </message>
    <message>
        <source>Remove Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>Quale pedina togli?</translation>
    </message>
    <message>
        <source>Solved! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>Risolto! - Clicca STOP</translation>
    </message>
    <message>
        <source>You did it! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>Ce l&apos;hai fatta! - Clicca STOP</translation>
    </message>
</context>
<context>
    <name>games::optCode</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Opzioni di Codice segreto</translation>
    </message>
    <message>
        <source> %1 Positions</source>
        <comment>optPositions</comment>
        <translation> %1 posizioni</translation>
    </message>
    <message>
        <source> %1 Colors</source>
        <comment>optColors</comment>
        <translation> %1 colori</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <comment>Frame1</comment>
        <translation>Numero di posizioni nel codice</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <comment>Frame2</comment>
        <translation>Numero di colori nel codice</translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <comment>Frame3</comment>
        <translation>Si ripetono i colori?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>optRepeat</comment>
        <translation>Colori tutti diversi</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>optRepeat</comment>
        <translation>Colori anche ripetuti</translation>
    </message>
</context>
<context>
    <name>games::optConc</name>
    <message>
        <source>Concentration Options</source>
        <translation>Opzioni di Memoria</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <comment>Frame1</comment>
        <translation>Numero di giocatori</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>Un giocatore</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <comment>Frame2</comment>
        <translation>Numero di carte</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Numero di carte</translation>
    </message>
</context>
<context>
    <name>games::optSimon</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Opzioni di Simon dice</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <comment>Frame1</comment>
        <translation>Cosa mostrare</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>optType</comment>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>optType</comment>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>optType</comment>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <comment>Frame2</comment>
        <translation>Numero di riquadri</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Numero di riquadri</translation>
    </message>
</context>
<context>
    <name>ui::HelpViewer</name>
    <message>
        <source>Trovalo Help</source>
        <translation>Guida di Trovalo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Indie&amp;tro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file could not be opened:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L&apos;aiuto non è disponibile&lt;/h2&gt;&lt;p&gt;Non è stato possibile aprire il file di aiuto:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topic not found&lt;/h2&gt;&lt;p&gt;The help file &lt;tt&gt;%1&lt;/tt&gt; has no topic &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Argomento non trovato&lt;/h2&gt;&lt;p&gt;Il file di aiuto &lt;tt&gt;%1&lt;/tt&gt; non ha l&apos;argomento «%2».&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Vai all&apos;indice&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ui::Label</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Miglior punteggio</translation>
    </message>
</context>
<context>
    <name>ui::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
</context>
</TS>
