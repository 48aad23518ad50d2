<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>app::BoardCursor</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>app::GameEntry</name>
    <message>
        <source>Checkers</source>
        <translation>Damas</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Cuatro en raya</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reversi</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Cinco en raya</translation>
    </message>
    <message>
        <source>Acey Deucey</source>
        <translation>Entre dos</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Código secreto</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Simón dice</translation>
    </message>
    <message>
        <source>Peg Puzzle</source>
        <translation>Clavijas</translation>
    </message>
    <message>
        <source>Slider Puzzle</source>
        <translation>Desliza piezas</translation>
    </message>
    <message>
        <source>Star Puzzle</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Twister Puzzle</source>
        <translation>Gira colores</translation>
    </message>
    <message>
        <source>Awari</source>
        <translation>Awari</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Haz un muro</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Caramelos</translation>
    </message>
</context>
<context>
    <name>app::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <comment>cmdNew</comment>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>cmdOptions</comment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>cmdExit</comment>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation>Botones del juego</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>cmdExit</comment>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>lblPlayer</comment>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>lblPlayer</comment>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>Máquina</translation>
    </message>
</context>
<context>
    <name>app::OptionsDialog</name>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation>Opciones de Damas</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Opciones de Cuatro en raya</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Opciones de Reversi</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Opciones de Cinco en raya</translation>
    </message>
    <message>
        <source>Awari Options</source>
        <translation>Opciones de Awari</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Opciones de Haz un muro</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Opciones de Caramelos</translation>
    </message>
</context>
<context>
    <name>app::TwoSidedOptions</name>
    <message>
        <source>Number of Players</source>
        <comment>Frame2</comment>
        <translation>Número de jugadores</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <comment>Frame3</comment>
        <translation>¿Quién empieza?</translation>
    </message>
    <message>
        <source>You </source>
        <comment>optFirst</comment>
        <translation>Tú </translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>optFirst</comment>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>Frame1</comment>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Muy fácil</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>app::frmMenu</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Trovalo, Version 5.0</source>
        <translation>Trovalo, versión 5.0</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Shapes as well as colours</source>
        <translation>Formas además de colores</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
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
        <translation>picas</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card for screen readers: its rank (%1) and its suit (%2), &quot;Queen of Hearts&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Boca abajo</translation>
    </message>
</context>
<context>
    <name>games::TwoSidedWindow</name>
    <message>
        <source>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>¡Gana el jugador %1!</translation>
    </message>
    <message>
        <source>You Win!</source>
        <comment>lblMessage</comment>
        <translation>¡Ganas tú!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <comment>lblMessage</comment>
        <translation>¡Gana la máquina!</translation>
    </message>
</context>
<context>
    <name>games::frmAcey</name>
    <message>
        <source>A Winner!</source>
        <comment>lblMessage</comment>
        <translation>¡Premio!</translation>
    </message>
    <message>
        <source>Good Choice!</source>
        <comment>lblMessage</comment>
        <translation>¡Buena elección!</translation>
    </message>
    <message>
        <source>Big Score!</source>
        <comment>lblMessage</comment>
        <translation>¡Gran jugada!</translation>
    </message>
    <message>
        <source>Sorry - You Lose ...</source>
        <comment>lblMessage</comment>
        <translation>Lo siento, pierdes...</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <comment>lblMessage</comment>
        <translation>¡Oh, no!</translation>
    </message>
    <message>
        <source>Watch Your Score!</source>
        <comment>lblMessage</comment>
        <translation>¡Cuida tus puntos!</translation>
    </message>
    <message>
        <source>Smart Bet!</source>
        <comment>lblMessage</comment>
        <translation>¡Buena apuesta!</translation>
    </message>
    <message>
        <source>You Played It Safe!</source>
        <comment>lblMessage</comment>
        <translation>¡Sin riesgo!</translation>
    </message>
    <message>
        <source>No Loss Here!</source>
        <comment>lblMessage</comment>
        <translation>¡No pierdes nada!</translation>
    </message>
    <message>
        <source>Cards, bet and scores</source>
        <translation>Cartas, apuesta y puntos</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <comment>lblP3</comment>
        <translation>En el mazo</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <comment>lblP1</comment>
        <translation>Tu apuesta</translation>
    </message>
    <message>
        <source>Your Score</source>
        <comment>lblP0</comment>
        <translation>Tus puntos</translation>
    </message>
    <message>
        <source>High Score</source>
        <comment>lblP2</comment>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <translation>Tu apuesta</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>cmdReset</comment>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Deal New Cards</source>
        <comment>cmdDeal</comment>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Click New Game To Start</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Haz clic en Jugar para empezar</translation>
    </message>
    <message>
        <source>Make Your Bet<byte value="xd"/>
Click Middle Card</source>
        <comment>lblMessage</comment>
        <translation>Haz tu apuesta<byte value="xd"/>
Haz clic en la carta del medio</translation>
    </message>
    <message>
        <source>Left card, %1</source>
        <translation>Carta izquierda, %1</translation>
    </message>
    <message>
        <source>Right card, %1</source>
        <translation>Carta derecha, %1</translation>
    </message>
    <message>
        <source>You&apos;re Out of Points!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>¡No te quedan puntos!<byte value="xd"/>
Juego terminado</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation>¡No quedan cartas!<byte value="xd"/>
Juego terminado<byte value="xd"/>
¡Nuevo récord! ¡Buen trabajo!</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>¡No quedan cartas!<byte value="xd"/>
Juego terminado</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Juego terminado<byte value="xd"/>
¡Nuevo récord! ¡Buen trabajo!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Juego terminado</translation>
    </message>
    <message>
        <source>Middle card, %1</source>
        <translation>Carta del medio, %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>sin carta</translation>
    </message>
    <message>
        <source>Left card: %1; middle card: %2; right card: %3; score %4</source>
        <translation>Carta izquierda: %1; carta del medio: %2; carta derecha: %3; puntos: %4</translation>
    </message>
</context>
<context>
    <name>games::frmAwari</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tu turno<byte value="xd"/>Elige un hoyo</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno del jugador %1<byte value="xd"/>Elige un hoyo</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno de<byte value="xd"/>la máquina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego detenido<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado<byte value="xd"/></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 semilla</translation>
    </message>
    <message>
        <source>%1 seeds</source>
        <translation>%1 semillas</translation>
    </message>
    <message>
        <source>Pit %1</source>
        <translation>Hoyo %1</translation>
    </message>
    <message>
        <source>Sowing goes up</source>
        <translation>La siembra va hacia arriba</translation>
    </message>
    <message>
        <source>Sowing goes down</source>
        <translation>La siembra va hacia abajo</translation>
    </message>
    <message>
        <source>Player %1&apos;s pits 1 to 6: %2</source>
        <translation>Hoyos 1 a 6 del jugador %1: %2</translation>
    </message>
    <message>
        <source>Your pits 1 to 6: %1</source>
        <translation>Tus hoyos 1 a 6: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s pits 1 to 6: %1</source>
        <translation>Hoyos 1 a 6 de la máquina: %1</translation>
    </message>
    <message>
        <source>%1. Captured: %2 %3, %4 %5</source>
        <translation>%1. Semillas capturadas: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Player %1&apos;s pit %2, %3</source>
        <translation>Hoyo %2 del jugador %1, %3</translation>
    </message>
    <message>
        <source>Your pit %1, %2</source>
        <translation>Tu hoyo %1, %2</translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1, %2</source>
        <translation>Hoyo %1 de la máquina, %2</translation>
    </message>
</context>
<context>
    <name>games::frmBeans</name>
    <message>
        <source>Jar</source>
        <translation>Frasco</translation>
    </message>
    <message>
        <source>The jar is empty</source>
        <translation>El frasco está vacío</translation>
    </message>
    <message>
        <source>1 bean in the jar</source>
        <translation>1 caramelo en el frasco</translation>
    </message>
    <message>
        <source>%1 beans in the jar</source>
        <translation>%1 caramelos en el frasco</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tu turno</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno del jugador %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno de la máquina<byte value="xd"/>Quita %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Beans to Remove</source>
        <comment>fraBeans</comment>
        <translation>¿Cuántos quitas?</translation>
    </message>
    <message>
        <source>Remove 1 bean</source>
        <translation>Quitar 1 caramelo</translation>
    </message>
    <message>
        <source>Remove %1 beans</source>
        <translation>Quitar %1 caramelos</translation>
    </message>
</context>
<context>
    <name>games::frmBest</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Mejor puntuación de Simón dice</translation>
    </message>
    <message>
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %1 object game.<byte value="xd"/>Type Your Name</source>
        <comment>Label1</comment>
        <translation>¡Felicidades!<byte value="xd"/>Tienes un nuevo récord<byte value="xd"/>en el juego de %1 casillas.<byte value="xd"/>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>games::frmCheck</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>white man</source>
        <translation>ficha blanca</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>dama blanca</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>ficha negra</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>dama negra</translation>
    </message>
    <message>
        <source>Your man, white</source>
        <translation>Tu ficha, blanca</translation>
    </message>
    <message>
        <source>Your king, white</source>
        <translation>Tu dama, blanca</translation>
    </message>
    <message>
        <source>Computer&apos;s man, black</source>
        <translation>Ficha de la máquina, negra</translation>
    </message>
    <message>
        <source>Computer&apos;s king, black</source>
        <translation>Dama de la máquina, negra</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tu turno<byte value="xd"/>Elige ficha</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <comment>lblMessage</comment>
        <translation>Mueve<byte value="xd"/>la máquina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tu jugada<byte value="xd"/>Elige ficha</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>Turno de<byte value="xd"/>la máquina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <comment>lblMessage</comment>
        <translation>¡La máquina abandona!</translation>
    </message>
    <message>
        <source>Computer is confused ...</source>
        <comment>lblMessage</comment>
        <translation>La máquina está confundida...</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>cmdAnswer</comment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>cmdAnswer</comment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>¿Adónde?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>¿Otro salto?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tu jugada<byte value="xd"/>Haz clic en una ficha</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>Turno de<byte value="xd"/>la máquina<byte value="xd"/>Desde aquí</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>Mueve<byte value="xd"/>la máquina<byte value="xd"/>Desde aquí</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>Turno de<byte value="xd"/>la máquina<byte value="xd"/>Hasta aquí</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>Mueve<byte value="xd"/>la máquina<byte value="xd"/>Hasta aquí</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 en la columna %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Fila %1: vacía</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>%1. You have taken %2, the computer %3</source>
        <translation>%1. Piezas comidas: tú %2, la máquina %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Fila %1, columna %2, %3</translation>
    </message>
</context>
<context>
    <name>games::frmCode</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Red (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Rojo: %1</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Yellow (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Amarillo: %1</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Azul: %1</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Verde: %1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>White (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Blanco: %1</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Purple (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Morado: %1</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Gray (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Gris: %1</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Aqua (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Cian: %1</translation>
    </message>
    <message>
        <source>Hidden code</source>
        <translation>Código oculto</translation>
    </message>
    <message>
        <source>Colors </source>
        <comment>Frame1</comment>
        <translation>Colores </translation>
    </message>
    <message>
        <source>Solution:</source>
        <comment>Label1</comment>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <comment>cmdErase</comment>
        <translation>&amp;Borrar intento</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>lblMessage</comment>
        <translation>Puede repetir colores</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>lblMessage</comment>
        <translation>No repite colores</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Row %1: %2: %3|%4, %3 in the right place, %4 of a right colour elsewhere</source>
        <extracomment>A row (%1), its pegs (%2) and the counts it earned as the board shows them (%3|%4)</extracomment>
        <translation>Fila %1: %2: %3|%4, %3 en su sitio, %4 de un color correcto en otro sitio</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Solución: %1</translation>
    </message>
    <message>
        <source>Solution: hidden</source>
        <translation>Solución: oculta</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, tecla %2</translation>
    </message>
</context>
<context>
    <name>games::frmConc</name>
    <message>
        <source>Player 1 Matches</source>
        <comment>lblP1</comment>
        <translation>Parejas<byte value="xd"/>jugador 1</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <comment>lblP2</comment>
        <translation>Parejas<byte value="xd"/>jugador 2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Guesses</source>
        <comment>lblP2</comment>
        <translation><byte value="xd"/>Intentos</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation>Jugador %1<byte value="xd"/>Elige una carta</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Elige una carta</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>It&apos;s a Tie!</source>
        <comment>lblMessage</comment>
        <translation>Juego terminado<byte value="xd"/>¡Empate!</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>Juego terminado<byte value="xd"/>¡Gana el jugador %1!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation>Jugador %1<byte value="xd"/>Elige otra carta</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Elige otra carta</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Again</source>
        <comment>lblMessage</comment>
        <translation>Jugador %1<byte value="xd"/>Elige otra vez</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick A Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Elige una carta</translation>
    </message>
    <message>
        <source>No cards dealt</source>
        <translation>No hay cartas repartidas</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carta boca abajo</numerusform>
            <numerusform>%n cartas boca abajo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down; face up: %1</source>
        <translation>
            <numerusform>%n carta boca abajo; boca arriba: %1</numerusform>
            <numerusform>%n cartas boca abajo; boca arriba: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>retirada</translation>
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
        <translation><byte value="xd"/>Tu turno<byte value="xd"/>Elige una casilla</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno del jugador %1<byte value="xd"/>Elige una casilla</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno de<byte value="xd"/>la máquina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Tablero lleno: ¡nadie gana!</translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <comment>lblMessage</comment>
        <translation>¡La máquina se rinde!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>ficha roja</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>ficha azul</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>roja en la columna %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>azul en la columna %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Fila %1, columna %2, ficha roja</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Fila %1, columna %2, ficha azul</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Fila %1, columna %2, vacía</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Fila %1: vacía</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Línea ganadora</translation>
    </message>
</context>
<context>
    <name>games::frmFour</name>
    <message>
        <source>Orange ball</source>
        <translation>Bola naranja</translation>
    </message>
    <message>
        <source>Black-and-white ball</source>
        <translation>Bola blanca y negra</translation>
    </message>
    <message>
        <source>Your Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Tu turno<byte value="xd"/>Haz clic en una columna</translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Jugador %1<byte value="xd"/>Haz clic en una columna</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>Turno de<byte value="xd"/>la máquina</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Juego terminado<byte value="xd"/></translation>
    </message>
    <message>
        <source>No Winner!</source>
        <comment>lblMessage</comment>
        <translation>¡Nadie gana!</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Línea ganadora</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>black-and-white</source>
        <translation>blanca y negra</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Columna %1: %2</translation>
    </message>
    <message>
        <source>Column %1, %2</source>
        <translation>Columna %1, %2</translation>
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
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <comment>optGame</comment>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Box</source>
        <comment>optGame</comment>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Pulsar</source>
        <comment>optGame</comment>
        <translation>Púlsar</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>optGame</comment>
        <translation>Vampiro</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Border</source>
        <comment>optGame</comment>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Solitario</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Elige un reto y pulsa GO</translation>
    </message>
    <message>
        <source>Move Which Peg?</source>
        <comment>lblMessage</comment>
        <translation>¿Qué clavija mueves?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>¿Adónde?</translation>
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
        <translation>Clavija</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Hole %1, peg</source>
        <translation>Agujero %1, clavija</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Agujero %1, vacío</translation>
    </message>
    <message>
        <source>Hole %1, peg, picked</source>
        <translation>Agujero %1, clavija, elegida</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Así debe quedar:</translation>
    </message>
    <message>
        <source>Cross hole %1</source>
        <translation>Agujero %1 de la cruz</translation>
    </message>
    <message>
        <source>Finished cross hole %1</source>
        <translation>Agujero %1 de la cruz terminada</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Retos:</translation>
    </message>
</context>
<context>
    <name>games::frmRev</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tu turno<byte value="xd"/>Elige una casilla</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno del jugador %1<byte value="xd"/>Elige una casilla</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno de<byte value="xd"/>la máquina</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>ficha roja</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>ficha azul</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>roja en la columna %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>azul en la columna %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Fila %1, columna %2, ficha roja</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Fila %1, columna %2, ficha azul</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Fila %1, columna %2, vacía</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Fila %1: vacía</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <comment>cmdPass</comment>
        <translation>Pa&amp;sar</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>La máquina<byte value="xd"/>pasa</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego detenido<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1. Red %2, blue %3</source>
        <translation>%1. Rojas: %2, azules: %3</translation>
    </message>
</context>
<context>
    <name>games::frmSPuz</name>
    <message>
        <source>Piece %1</source>
        <translation>Pieza %1</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Rompecabezas terminado</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Así debe quedar:</translation>
    </message>
    <message>
        <source>Puzzles:</source>
        <comment>lblPuzzle</comment>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Numbers</source>
        <comment>optType</comment>
        <translation>Números</translation>
    </message>
    <message>
        <source>Letters</source>
        <comment>optType</comment>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>optType</comment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <comment>fraType</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 piezas</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 piezas</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 piezas</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 piezas</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Muy fácil</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Mezclar piezas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>The numbers 1 to %1 in order</source>
        <translation>Los números del 1 al %1 en orden</translation>
    </message>
    <message>
        <source>The letters A to %1 in order</source>
        <translation>Las letras de la A a la %1 en orden</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Parte %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>letra %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>en la segunda fila</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>en el centro</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>en la tercera fila</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>far left</source>
        <translation>a la izquierda del todo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>far right</source>
        <translation>a la derecha del todo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A piece&apos;s place in the picture: the word of its row, then the word of its column (&quot;top left&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 of the %2</source>
        <extracomment>What a piece shows: its place in the picture, then the picture&apos;s name (&quot;top left of the Balloon&quot;).</extracomment>
        <translation>%1 de la imagen %2</translation>
    </message>
    <message>
        <source>Piece %1, empty</source>
        <translation>Pieza %1, vacía</translation>
    </message>
    <message>
        <source>Piece %1, %2</source>
        <translation>Pieza %1, %2</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacía</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>Or&amp;denar piezas</translation>
    </message>
    <message>
        <source>Too Many Moves!</source>
        <translation>¡Demasiados movimientos!</translation>
    </message>
    <message>
        <source>You&apos;ve taken too many moves, I&apos;ll solve it for you.</source>
        <translation>Son demasiados movimientos. Yo lo resuelvo por ti.</translation>
    </message>
</context>
<context>
    <name>games::frmSimon</name>
    <message>
        <source>Beach ball</source>
        <translation>Pelota de playa</translation>
    </message>
    <message>
        <source>Wrapped gift</source>
        <translation>Regalo</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <translation>Osito de peluche</translation>
    </message>
    <message>
        <source>Letter blocks</source>
        <translation>Cubos con letras</translation>
    </message>
    <message>
        <source>Duck on water</source>
        <translation>Pato en el agua</translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation>Hamburguesa</translation>
    </message>
    <message>
        <source>Hot dog</source>
        <translation>Perrito caliente</translation>
    </message>
    <message>
        <source>Banana split</source>
        <translation>Banana split</translation>
    </message>
    <message>
        <source>Clown</source>
        <translation>Payaso</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Tall rectangle</source>
        <translation>Rectángulo alto</translation>
    </message>
    <message>
        <source>Wide rectangle</source>
        <translation>Rectángulo ancho</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Flat ellipse</source>
        <translation>Elipse plana</translation>
    </message>
    <message>
        <source>Tall ellipse</source>
        <translation>Elipse alta</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octógono</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>Label10</comment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Best Score</source>
        <comment>Label11</comment>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <comment>Label12</comment>
        <translation>Récord</translation>
    </message>
    <message>
        <source>See Pattern</source>
        <comment>cmdSee</comment>
        <translation>Ver serie</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Haz clic en este botón</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s colour (%1) and shape (%2), &quot;White square&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>¡Qué memoria tienes!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <comment>lblMessage</comment>
        <translation>Repite la serie<byte value="xd"/>haciendo clic<byte value="xd"/>en las casillas</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Bien</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Lo siento...<byte value="xd"/>Mira otra vez</translation>
    </message>
    <message>
        <source>Box %1, %2</source>
        <extracomment>A box by its number (%1) and what it shows (%2), &quot;Box 3, white square&quot;</extracomment>
        <translation>Casilla %1, %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado</translation>
    </message>
</context>
<context>
    <name>games::frmTwist</name>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rojo claro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta claro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 counter-clockwise.</source>
        <translation>Girando el bloque de la fila %1, columna %2 en sentido antihorario.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 clockwise.</source>
        <translation>Girando el bloque de la fila %1, columna %2 en sentido horario.</translation>
    </message>
    <message>
        <source>Left Click-CCW          Right Click-CW</source>
        <comment>lblMoves</comment>
        <translation>Clic izquierdo: antihorario     Clic derecho: horario</translation>
    </message>
    <message>
        <source>Enter turns the block under the cursor clockwise, Shift+Enter counter-clockwise</source>
        <translation>Intro gira el bloque bajo el cursor en sentido horario; Mayús+Intro, en sentido antihorario</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Giros:</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rompecabezas</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Así debe quedar:</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Rompecabezas terminado</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 piezas</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 piezas</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 piezas</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 piezas</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Muy fácil</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Mezclar piezas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Block %1, rows %2 and %3, columns %4 and %5: %6</source>
        <translation>Bloque %1, filas %2 y %3, columnas %4 y %5: %6</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>Or&amp;denar piezas</translation>
    </message>
</context>
<context>
    <name>games::frmWall</name>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Tu turno</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Turno del jugador %1</translation>
    </message>
    <message>
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %1</source>
        <comment>lblMessage</comment>
        <translation>Turno de la máquina<byte value="xd"/>Pone %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Juego terminado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Juego terminado<byte value="xd"/></translation>
    </message>
    <message>
        <source>Blocks to Add</source>
        <comment>fraBlocks</comment>
        <translation>¿Cuántos pones?</translation>
    </message>
    <message>
        <source>Add 1 block</source>
        <translation>Poner 1 bloque</translation>
    </message>
    <message>
        <source>Add %1 blocks</source>
        <translation>Poner %1 bloques</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>%1 of %2 blocks built</source>
        <translation>%1 de %2 bloques puestos</translation>
    </message>
</context>
<context>
    <name>games::frmstar</name>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Solitario</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>optGame</comment>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Alone</source>
        <comment>optGame</comment>
        <translation>Una sola</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Flip</source>
        <comment>optGame</comment>
        <translation>Al revés</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>optGame</comment>
        <translation>Puntas</translation>
    </message>
    <message>
        <source>Triangle</source>
        <comment>optGame</comment>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Car</source>
        <comment>optGame</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Free Play</source>
        <comment>optGame</comment>
        <translation>Juego libre</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Elige un reto y pulsa GO</translation>
    </message>
    <message>
        <source>Move Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>¿Qué ficha mueves?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>¿Adónde?</translation>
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
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Hole %1, piece</source>
        <translation>Agujero %1, ficha</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Agujero %1, vacío</translation>
    </message>
    <message>
        <source>Hole %1, piece, picked</source>
        <translation>Agujero %1, ficha, elegida</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Así debe quedar:</translation>
    </message>
    <message>
        <source>Star hole %1</source>
        <translation>Agujero %1 de la estrella</translation>
    </message>
    <message>
        <source>Finished star hole %1</source>
        <translation>Agujero %1 de la estrella terminada</translation>
    </message>
    <message>
        <source>Computer Solve</source>
        <translation>Ver solución</translation>
    </message>
    <message>
        <source>Computer Solve?</source>
        <comment>chkSolve</comment>
        <translation>¿Ver solución?</translation>
    </message>
    <message>
        <source>Make Move</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Make Move</source>
        <comment>lblMove</comment>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Retos:</translation>
    </message>
    <message>
        <source>Remove Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>¿Qué ficha quitas?</translation>
    </message>
    <message>
        <source>Solved! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>¡Resuelto! Pulsa STOP</translation>
    </message>
    <message>
        <source>You did it! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>¡Conseguido! Pulsa STOP</translation>
    </message>
</context>
<context>
    <name>games::optCode</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Opciones de Código secreto</translation>
    </message>
    <message>
        <source> %1 Positions</source>
        <comment>optPositions</comment>
        <translation> %1 fichas</translation>
    </message>
    <message>
        <source> %1 Colors</source>
        <comment>optColors</comment>
        <translation> %1 colores</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <comment>Frame1</comment>
        <translation>Posiciones del código</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <comment>Frame2</comment>
        <translation>Colores del código</translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <comment>Frame3</comment>
        <translation>¿Se repiten colores?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>optRepeat</comment>
        <translation>No repite colores</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>optRepeat</comment>
        <translation>Puede repetir colores</translation>
    </message>
</context>
<context>
    <name>games::optConc</name>
    <message>
        <source>Concentration Options</source>
        <translation>Opciones de Memoria</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <comment>Frame1</comment>
        <translation>Número de jugadores</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <comment>Frame2</comment>
        <translation>Número de cartas</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Número de cartas</translation>
    </message>
</context>
<context>
    <name>games::optSimon</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Opciones de Simón dice</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <comment>Frame1</comment>
        <translation>Qué mostrar</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>optType</comment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>optType</comment>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>optType</comment>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <comment>Frame2</comment>
        <translation>Número de casillas</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Número de casillas</translation>
    </message>
</context>
<context>
    <name>ui::HelpViewer</name>
    <message>
        <source>Trovalo Help</source>
        <translation>Ayuda de Trovalo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file could not be opened:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La ayuda no está disponible&lt;/h2&gt;&lt;p&gt;No se pudo abrir el archivo de ayuda:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topic not found&lt;/h2&gt;&lt;p&gt;The help file &lt;tt&gt;%1&lt;/tt&gt; has no topic &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tema no encontrado&lt;/h2&gt;&lt;p&gt;El archivo de ayuda &lt;tt&gt;%1&lt;/tt&gt; no tiene el tema &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Ir al índice&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ui::Label</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Mejor puntuación</translation>
    </message>
</context>
<context>
    <name>ui::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
</context>
</TS>
