<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>app::BoardCursor</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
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
        <translation>Quatro em Fila</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Cinco em Linha</translation>
    </message>
    <message>
        <source>Acey Deucey</source>
        <translation>Carta do Meio</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Quebra-Código</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Siga o Mestre</translation>
    </message>
    <message>
        <source>Peg Puzzle</source>
        <translation>Resta Um</translation>
    </message>
    <message>
        <source>Slider Puzzle</source>
        <translation>Desliza-Peças</translation>
    </message>
    <message>
        <source>Star Puzzle</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Twister Puzzle</source>
        <translation>Gira-Gira</translation>
    </message>
    <message>
        <source>Awari</source>
        <translation>Awari</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Monte o Muro</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Jujubas</translation>
    </message>
</context>
<context>
    <name>app::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <comment>cmdNew</comment>
        <translation>Novo &amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>cmdOptions</comment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>cmdExit</comment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation>Botões do jogo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>cmdExit</comment>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>lblPlayer</comment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Você</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>lblPlayer</comment>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>PC</translation>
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
        <translation>Opções de Damas</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Opções de Quatro em Fila</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Opções de Reverso</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Opções de Cinco em Linha</translation>
    </message>
    <message>
        <source>Awari Options</source>
        <translation>Opções de Awari</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Opções de Monte o Muro</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Opções de Jujubas</translation>
    </message>
</context>
<context>
    <name>app::TwoSidedOptions</name>
    <message>
        <source>Number of Players</source>
        <comment>Frame2</comment>
        <translation>Número de Jogadores</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>1 Jogador</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>2 Jogadores</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <comment>Frame3</comment>
        <translation>Quem Começa?</translation>
    </message>
    <message>
        <source>You </source>
        <comment>optFirst</comment>
        <translation>Você</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>optFirst</comment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>Frame1</comment>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facílimo</translation>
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
        <translation>Dificílimo</translation>
    </message>
</context>
<context>
    <name>app::frmMenu</name>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Trovalo, Version 5.0</source>
        <translation>Trovalo, Versão 5.0</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Shapes as well as colours</source>
        <translation>Formas além das cores</translation>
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
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ouros</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ás</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card for screen readers: its rank (%1) and its suit (%2), &quot;Queen of Hearts&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Virada para baixo</translation>
    </message>
</context>
<context>
    <name>games::TwoSidedWindow</name>
    <message>
        <source>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>O Jogador %1 Ganhou!</translation>
    </message>
    <message>
        <source>You Win!</source>
        <comment>lblMessage</comment>
        <translation>Você Ganhou!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <comment>lblMessage</comment>
        <translation>O Computador Ganhou!</translation>
    </message>
</context>
<context>
    <name>games::frmAcey</name>
    <message>
        <source>A Winner!</source>
        <comment>lblMessage</comment>
        <translation>Ganhou!</translation>
    </message>
    <message>
        <source>Good Choice!</source>
        <comment>lblMessage</comment>
        <translation>Boa Escolha!</translation>
    </message>
    <message>
        <source>Big Score!</source>
        <comment>lblMessage</comment>
        <translation>Muitos Pontos!</translation>
    </message>
    <message>
        <source>Sorry - You Lose ...</source>
        <comment>lblMessage</comment>
        <translation>Que Pena - Você Perdeu ...</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <comment>lblMessage</comment>
        <translation>Ah, Não!</translation>
    </message>
    <message>
        <source>Watch Your Score!</source>
        <comment>lblMessage</comment>
        <translation>Cuidado com os Pontos!</translation>
    </message>
    <message>
        <source>Smart Bet!</source>
        <comment>lblMessage</comment>
        <translation>Aposta Esperta!</translation>
    </message>
    <message>
        <source>You Played It Safe!</source>
        <comment>lblMessage</comment>
        <translation>Jogou com Cuidado!</translation>
    </message>
    <message>
        <source>No Loss Here!</source>
        <comment>lblMessage</comment>
        <translation>Nada Perdido!</translation>
    </message>
    <message>
        <source>Cards, bet and scores</source>
        <translation>Cartas, aposta e pontos</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <comment>lblP3</comment>
        <translation>No Baralho</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <comment>lblP1</comment>
        <translation>Sua Aposta</translation>
    </message>
    <message>
        <source>Your Score</source>
        <comment>lblP0</comment>
        <translation>Seus Pontos</translation>
    </message>
    <message>
        <source>High Score</source>
        <comment>lblP2</comment>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <translation>Sua Aposta</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>cmdReset</comment>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>&amp;Deal New Cards</source>
        <comment>cmdDeal</comment>
        <translation>&amp;Dar Novas Cartas</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Click New Game To Start</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Clique em Novo Jogo para Começar</translation>
    </message>
    <message>
        <source>Make Your Bet<byte value="xd"/>
Click Middle Card</source>
        <comment>lblMessage</comment>
        <translation>Faça Sua Aposta<byte value="xd"/>
Clique na Carta do Meio</translation>
    </message>
    <message>
        <source>Left card, %1</source>
        <translation>Carta da esquerda, %1</translation>
    </message>
    <message>
        <source>Right card, %1</source>
        <translation>Carta da direita, %1</translation>
    </message>
    <message>
        <source>You&apos;re Out of Points!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>Seus Pontos Acabaram!<byte value="xd"/>
Fim de Jogo</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation>As Cartas Acabaram!<byte value="xd"/>
Fim de Jogo<byte value="xd"/>
Novo Recorde - Muito Bem!</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>As Cartas Acabaram!<byte value="xd"/>
Fim de Jogo</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Fim de Jogo<byte value="xd"/>
Novo Recorde - Muito Bem!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Fim de Jogo</translation>
    </message>
    <message>
        <source>Middle card, %1</source>
        <translation>Carta do meio, %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>sem carta</translation>
    </message>
    <message>
        <source>Left card: %1; middle card: %2; right card: %3; score %4</source>
        <translation>Carta da esquerda: %1; carta do meio: %2; carta da direita: %3; pontos: %4</translation>
    </message>
</context>
<context>
    <name>games::frmAwari</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Sua Vez<byte value="xd"/>Clique numa Cova</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do Jogador %1<byte value="xd"/>Clique numa Cova</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do<byte value="xd"/>Computador</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Jogo Parado<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo<byte value="xd"/></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 semente</translation>
    </message>
    <message>
        <source>%1 seeds</source>
        <translation>%1 sementes</translation>
    </message>
    <message>
        <source>Pit %1</source>
        <translation>Cova %1</translation>
    </message>
    <message>
        <source>Sowing goes up</source>
        <translation>Semeando para cima</translation>
    </message>
    <message>
        <source>Sowing goes down</source>
        <translation>Semeando para baixo</translation>
    </message>
    <message>
        <source>Player %1&apos;s pits 1 to 6: %2</source>
        <translation>Covas 1 a 6 do Jogador %1: %2</translation>
    </message>
    <message>
        <source>Your pits 1 to 6: %1</source>
        <translation>Suas covas 1 a 6: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s pits 1 to 6: %1</source>
        <translation>Covas 1 a 6 do computador: %1</translation>
    </message>
    <message>
        <source>%1. Captured: %2 %3, %4 %5</source>
        <translation>%1. Capturadas: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Player %1&apos;s pit %2, %3</source>
        <translation>Cova %2 do Jogador %1, %3</translation>
    </message>
    <message>
        <source>Your pit %1, %2</source>
        <translation>Sua cova %1, %2</translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1, %2</source>
        <translation>Cova %1 do computador, %2</translation>
    </message>
</context>
<context>
    <name>games::frmBeans</name>
    <message>
        <source>Jar</source>
        <translation>Pote</translation>
    </message>
    <message>
        <source>The jar is empty</source>
        <translation>O pote está vazio</translation>
    </message>
    <message>
        <source>1 bean in the jar</source>
        <translation>1 jujuba no pote</translation>
    </message>
    <message>
        <source>%1 beans in the jar</source>
        <translation>%1 jujubas no pote</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Sua Vez</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do Jogador %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do Computador<byte value="xd"/>Tirando %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo<byte value="xd"/></translation>
    </message>
    <message>
        <source>Beans to Remove</source>
        <comment>fraBeans</comment>
        <translation>Jujubas a Tirar</translation>
    </message>
    <message>
        <source>Remove 1 bean</source>
        <translation>Tirar 1 jujuba</translation>
    </message>
    <message>
        <source>Remove %1 beans</source>
        <translation>Tirar %1 jujubas</translation>
    </message>
</context>
<context>
    <name>games::frmBest</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Recorde de Siga o Mestre</translation>
    </message>
    <message>
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %1 object game.<byte value="xd"/>Type Your Name</source>
        <comment>Label1</comment>
        <translation>Parabéns!<byte value="xd"/>Você fez um novo recorde<byte value="xd"/>no jogo de %1 itens.<byte value="xd"/>Digite Seu Nome</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu Nome</translation>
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
        <translation>vazia</translation>
    </message>
    <message>
        <source>white man</source>
        <translation>peça branca</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>dama branca</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>peça preta</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>dama preta</translation>
    </message>
    <message>
        <source>Your man, white</source>
        <translation>Sua peça, branca</translation>
    </message>
    <message>
        <source>Your king, white</source>
        <translation>Sua dama, branca</translation>
    </message>
    <message>
        <source>Computer&apos;s man, black</source>
        <translation>Peça do computador, preta</translation>
    </message>
    <message>
        <source>Computer&apos;s king, black</source>
        <translation>Dama do computador, preta</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Sua Vez<byte value="xd"/>Clique numa Peça</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <comment>lblMessage</comment>
        <translation>Jogada do<byte value="xd"/>Computador</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Sua Jogada<byte value="xd"/>Clique numa Peça</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>Vez do<byte value="xd"/>Computador</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo<byte value="xd"/></translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <comment>lblMessage</comment>
        <translation>O Computador Desiste!</translation>
    </message>
    <message>
        <source>Computer is confused ...</source>
        <comment>lblMessage</comment>
        <translation>O Computador Está Confuso ...</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Você</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>PC</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>cmdAnswer</comment>
        <translation>S&amp;im</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>cmdAnswer</comment>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Mover Para Onde?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Pular de Novo?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Sua Jogada<byte value="xd"/>Clique em uma Peça</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>Vez do<byte value="xd"/>Computador<byte value="xd"/>Daqui</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>Jogada do<byte value="xd"/>Computador<byte value="xd"/>Daqui</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>Vez do<byte value="xd"/>Computador<byte value="xd"/>Para Cá</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>Jogada do<byte value="xd"/>Computador<byte value="xd"/>Para Cá</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 na coluna %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Linha %1: vazia</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>%1. You have taken %2, the computer %3</source>
        <translation>%1. Você comeu %2, o computador %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Linha %1, coluna %2, %3</translation>
    </message>
</context>
<context>
    <name>games::frmCode</name>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Red (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>%1 Vermelho</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Yellow (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>%1 Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>%1 Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>%1 Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>White (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>%1 Branco</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Purple (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>%1 Roxo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Gray (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>%1 Cinza</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Aqua (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>%1 Turquesa</translation>
    </message>
    <message>
        <source>Hidden code</source>
        <translation>Código escondido</translation>
    </message>
    <message>
        <source>Colors </source>
        <comment>Frame1</comment>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Solution:</source>
        <comment>Label1</comment>
        <translation>Solução:</translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <comment>cmdErase</comment>
        <translation>Apaga&amp;r Palpite</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>lblMessage</comment>
        <translation>Cores Podem Repetir</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>lblMessage</comment>
        <translation>Cores Não Repetem</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Row %1: %2: %3|%4, %3 in the right place, %4 of a right colour elsewhere</source>
        <extracomment>A row (%1), its pegs (%2) and the counts it earned as the board shows them (%3|%4)</extracomment>
        <translation>Fileira %1: %2: %3|%4, %3 no lugar certo, %4 da cor certa em outro lugar</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fileira %1: %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Solução: %1</translation>
    </message>
    <message>
        <source>Solution: hidden</source>
        <translation>Solução: escondida</translation>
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
        <translation>Pares do Jogador 1</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <comment>lblP2</comment>
        <translation>Pares do Jogador 2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Guesses</source>
        <comment>lblP2</comment>
        <translation><byte value="xd"/>Tentativas</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation>Jogador %1<byte value="xd"/>Escolha uma Carta</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Escolha uma Carta</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>It&apos;s a Tie!</source>
        <comment>lblMessage</comment>
        <translation>Fim de Jogo<byte value="xd"/>Empate!</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>Fim de Jogo<byte value="xd"/>O Jogador %1 Ganhou!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation>Jogador %1<byte value="xd"/>Escolha Outra Carta</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Escolha Outra Carta</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Again</source>
        <comment>lblMessage</comment>
        <translation>Jogador %1<byte value="xd"/>Escolha de Novo</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick A Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Escolha uma Carta</translation>
    </message>
    <message>
        <source>No cards dealt</source>
        <translation>Nenhuma carta na mesa</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carta virada para baixo</numerusform>
            <numerusform>%n cartas viradas para baixo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down; face up: %1</source>
        <translation>
            <numerusform>%n carta virada para baixo; à vista: %1</numerusform>
            <numerusform>%n cartas viradas para baixo; à vista: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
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
        <translation><byte value="xd"/>Sua Vez<byte value="xd"/>Clique na Grade</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do Jogador %1<byte value="xd"/>Clique na Grade</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do<byte value="xd"/>Computador</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo<byte value="xd"/></translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Tabuleiro Cheio-Ninguém Ganhou!</translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <comment>lblMessage</comment>
        <translation>O Computador Se Rende!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>peça vermelha</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>peça azul</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>vermelha na coluna %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>azul na coluna %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Linha %1, coluna %2, peça vermelha</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Linha %1, coluna %2, peça azul</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Linha %1, coluna %2, vazia</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Linha %1: vazia</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Linha vencedora</translation>
    </message>
</context>
<context>
    <name>games::frmFour</name>
    <message>
        <source>Orange ball</source>
        <translation>Bola laranja</translation>
    </message>
    <message>
        <source>Black-and-white ball</source>
        <translation>Bola preta e branca</translation>
    </message>
    <message>
        <source>Your Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Sua Vez<byte value="xd"/>Clique numa Coluna</translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Vez do Jogador %1<byte value="xd"/>Clique numa Coluna</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>Vez do<byte value="xd"/>Computador</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Fim de Jogo<byte value="xd"/></translation>
    </message>
    <message>
        <source>No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Ninguém Ganhou!</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Linha vencedora</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>black-and-white</source>
        <translation>preta e branca</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Coluna %1: %2</translation>
    </message>
    <message>
        <source>Column %1, %2</source>
        <translation>Coluna %1, %2</translation>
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
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <comment>optGame</comment>
        <translation>Holofote</translation>
    </message>
    <message>
        <source>Box</source>
        <comment>optGame</comment>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Pulsar</source>
        <comment>optGame</comment>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>optGame</comment>
        <translation>Morcego</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Border</source>
        <comment>optGame</comment>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Só Um</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Escolha e Aperte GO</translation>
    </message>
    <message>
        <source>Move Which Peg?</source>
        <comment>lblMessage</comment>
        <translation>Mover Qual Pino?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>Mover Para Onde?</translation>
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
        <translation>Pino</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Hole %1, peg</source>
        <translation>Buraco %1, pino</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Buraco %1, vazio</translation>
    </message>
    <message>
        <source>Hole %1, peg, picked</source>
        <translation>Buraco %1, pino, escolhido</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Como Vai Ficar:</translation>
    </message>
    <message>
        <source>Cross hole %1</source>
        <translation>Buraco %1 da cruz</translation>
    </message>
    <message>
        <source>Finished cross hole %1</source>
        <translation>Buraco %1 da cruz pronta</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Escolha o Desafio:</translation>
    </message>
</context>
<context>
    <name>games::frmRev</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Sua Vez<byte value="xd"/>Clique na Grade</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do Jogador %1<byte value="xd"/>Clique na Grade</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do<byte value="xd"/>Computador</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>peça vermelha</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>peça azul</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>vermelha na coluna %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>azul na coluna %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Linha %1, coluna %2, peça vermelha</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Linha %1, coluna %2, peça azul</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Linha %1, coluna %2, vazia</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Linha %1: vazia</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <comment>cmdPass</comment>
        <translation>Passa&amp;r</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>O Computador<byte value="xd"/>Passa</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Jogo Parado<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1. Red %2, blue %3</source>
        <translation>%1. Vermelho %2, azul %3</translation>
    </message>
</context>
<context>
    <name>games::frmSPuz</name>
    <message>
        <source>Piece %1</source>
        <translation>Peça %1</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Quebra-cabeça pronto</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Como Vai Ficar:</translation>
    </message>
    <message>
        <source>Puzzles:</source>
        <comment>lblPuzzle</comment>
        <translation>Figuras:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Lances:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Figuras</translation>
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
        <translation>Figura</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <comment>fraType</comment>
        <translation>Tipo de Quebra-Cabeça</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 Peças</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 Peças</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 Peças</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 Peças</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facílimo</translation>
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
        <translation>Dificílimo</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Embaralhar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The numbers 1 to %1 in order</source>
        <translation>Os números de 1 a %1 em ordem</translation>
    </message>
    <message>
        <source>The letters A to %1 in order</source>
        <translation>As letras de A a %1 em ordem</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Figura %1</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Parte %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>sem nome</translation>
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
        <translation>em cima</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>acima do meio</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>no meio</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>abaixo do meio</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>embaixo</translation>
    </message>
    <message>
        <source>far left</source>
        <translation>bem à esquerda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à direita</translation>
    </message>
    <message>
        <source>far right</source>
        <translation>bem à direita</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A piece&apos;s place in the picture: the word of its row, then the word of its column (&quot;top left&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 of the %2</source>
        <extracomment>What a piece shows: its place in the picture, then the picture&apos;s name (&quot;top left of the Balloon&quot;).</extracomment>
        <translation>%1 da figura %2</translation>
    </message>
    <message>
        <source>Piece %1, empty</source>
        <translation>Peça %1, vazia</translation>
    </message>
    <message>
        <source>Piece %1, %2</source>
        <translation>Peça %1, %2</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazia</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Desembaralhar</translation>
    </message>
    <message>
        <source>Too Many Moves!</source>
        <translation>Lances Demais!</translation>
    </message>
    <message>
        <source>You&apos;ve taken too many moves, I&apos;ll solve it for you.</source>
        <translation>Você já fez lances demais; eu resolvo para você.</translation>
    </message>
</context>
<context>
    <name>games::frmSimon</name>
    <message>
        <source>Beach ball</source>
        <translation>Bola de praia</translation>
    </message>
    <message>
        <source>Wrapped gift</source>
        <translation>Presente embrulhado</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <translation>Urso de pelúcia</translation>
    </message>
    <message>
        <source>Letter blocks</source>
        <translation>Blocos de letras</translation>
    </message>
    <message>
        <source>Duck on water</source>
        <translation>Pato na água</translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation>Hambúrguer</translation>
    </message>
    <message>
        <source>Hot dog</source>
        <translation>Cachorro-quente</translation>
    </message>
    <message>
        <source>Banana split</source>
        <translation>Banana split</translation>
    </message>
    <message>
        <source>Clown</source>
        <translation>Palhaço</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Caixa %1</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Tall rectangle</source>
        <translation>Retângulo em pé</translation>
    </message>
    <message>
        <source>Wide rectangle</source>
        <translation>Retângulo deitado</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Flat ellipse</source>
        <translation>Elipse deitada</translation>
    </message>
    <message>
        <source>Tall ellipse</source>
        <translation>Elipse em pé</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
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
        <translation>Branco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Turquesa</translation>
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
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Cinza-claro</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>Label10</comment>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Best Score</source>
        <comment>Label11</comment>
        <translation>Melhor Pontuação</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <comment>Label12</comment>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>See Pattern</source>
        <comment>cmdSee</comment>
        <translation>Ver Sequência</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Clique Neste Botão</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s colour (%1) and shape (%2), &quot;White square&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Você é demais!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <comment>lblMessage</comment>
        <translation>Repita a Sequência<byte value="xd"/>Clicando<byte value="xd"/>nas Caixas</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Muito Bem</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Que Pena ...<byte value="xd"/>Veja de Novo</translation>
    </message>
    <message>
        <source>Box %1, %2</source>
        <extracomment>A box by its number (%1) and what it shows (%2), &quot;Box 3, white square&quot;</extracomment>
        <translation>Caixa %1, %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo</translation>
    </message>
</context>
<context>
    <name>games::frmTwist</name>
    <message>
        <source>light blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Linha %1: %2.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 counter-clockwise.</source>
        <translation>Girando o bloco da linha %1, coluna %2 no sentido anti-horário.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 clockwise.</source>
        <translation>Girando o bloco da linha %1, coluna %2 no sentido horário.</translation>
    </message>
    <message>
        <source>Left Click-CCW          Right Click-CW</source>
        <comment>lblMoves</comment>
        <translation>Clique Esq.-Anti-horário          Clique Dir.-Horário</translation>
    </message>
    <message>
        <source>Enter turns the block under the cursor clockwise, Shift+Enter counter-clockwise</source>
        <translation>Enter gira o bloco sob o cursor no sentido horário, Shift+Enter no sentido anti-horário</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Lances:</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Quebra-cabeça</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Como Vai Ficar:</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Quebra-cabeça pronto</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 Peças</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 Peças</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 Peças</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 Peças</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facílimo</translation>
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
        <translation>Dificílimo</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Embaralhar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Block %1, rows %2 and %3, columns %4 and %5: %6</source>
        <translation>Bloco %1, linhas %2 e %3, colunas %4 e %5: %6</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Desembaralhar</translation>
    </message>
</context>
<context>
    <name>games::frmWall</name>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Sua Vez</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Vez do Jogador %1</translation>
    </message>
    <message>
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %1</source>
        <comment>lblMessage</comment>
        <translation>Vez do Computador<byte value="xd"/>Pondo %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Fim de Jogo<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Fim de Jogo<byte value="xd"/></translation>
    </message>
    <message>
        <source>Blocks to Add</source>
        <comment>fraBlocks</comment>
        <translation>Blocos a Pôr</translation>
    </message>
    <message>
        <source>Add 1 block</source>
        <translation>Pôr 1 bloco</translation>
    </message>
    <message>
        <source>Add %1 blocks</source>
        <translation>Pôr %1 blocos</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>%1 of %2 blocks built</source>
        <translation>%1 de %2 blocos construídos</translation>
    </message>
</context>
<context>
    <name>games::frmstar</name>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Só Uma</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>optGame</comment>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Alone</source>
        <comment>optGame</comment>
        <translation>Sozinha</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Flip</source>
        <comment>optGame</comment>
        <translation>Virada</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>optGame</comment>
        <translation>Pontas</translation>
    </message>
    <message>
        <source>Triangle</source>
        <comment>optGame</comment>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Car</source>
        <comment>optGame</comment>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Free Play</source>
        <comment>optGame</comment>
        <translation>Jogo Livre</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Escolha e Aperte GO</translation>
    </message>
    <message>
        <source>Move Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>Mover Qual Peça?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>Mover Para Onde?</translation>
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
        <translation>Peça</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Hole %1, piece</source>
        <translation>Buraco %1, peça</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Buraco %1, vazio</translation>
    </message>
    <message>
        <source>Hole %1, piece, picked</source>
        <translation>Buraco %1, peça, escolhida</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Como Vai Ficar:</translation>
    </message>
    <message>
        <source>Star hole %1</source>
        <translation>Buraco %1 da estrela</translation>
    </message>
    <message>
        <source>Finished star hole %1</source>
        <translation>Buraco %1 da estrela pronta</translation>
    </message>
    <message>
        <source>Computer Solve</source>
        <translation>PC resolve</translation>
    </message>
    <message>
        <source>Computer Solve?</source>
        <comment>chkSolve</comment>
        <translation>PC Resolve?</translation>
    </message>
    <message>
        <source>Make Move</source>
        <translation>Fazer Lance</translation>
    </message>
    <message>
        <source>Make Move</source>
        <comment>lblMove</comment>
        <translation>Fazer Lance</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Escolha o Desafio:</translation>
    </message>
    <message>
        <source>Remove Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>Tirar Qual Peça?</translation>
    </message>
    <message>
        <source>Solved! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>Resolvido! - Aperte STOP</translation>
    </message>
    <message>
        <source>You did it! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>Conseguiu! - Aperte STOP</translation>
    </message>
</context>
<context>
    <name>games::optCode</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Opções de Quebra-Código</translation>
    </message>
    <message>
        <source> %1 Positions</source>
        <comment>optPositions</comment>
        <translation> %1 Posições</translation>
    </message>
    <message>
        <source> %1 Colors</source>
        <comment>optColors</comment>
        <translation> %1 Cores</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <comment>Frame1</comment>
        <translation>Número de Posições no Código</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <comment>Frame2</comment>
        <translation>Número de Cores no Código</translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <comment>Frame3</comment>
        <translation>As Cores Podem Repetir?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>optRepeat</comment>
        <translation>Cores Não Repetem</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>optRepeat</comment>
        <translation>Cores Podem Repetir</translation>
    </message>
</context>
<context>
    <name>games::optConc</name>
    <message>
        <source>Concentration Options</source>
        <translation>Opções de Memória</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <comment>Frame1</comment>
        <translation>Número de Jogadores</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>1 Jogador</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>2 Jogadores</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <comment>Frame2</comment>
        <translation>Número de Cartas</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Número de Cartas</translation>
    </message>
</context>
<context>
    <name>games::optSimon</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Opções de Siga o Mestre</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <comment>Frame1</comment>
        <translation>O Que Mostrar</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>optType</comment>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>optType</comment>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>optType</comment>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <comment>Frame2</comment>
        <translation>Número de Itens</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Número de Itens</translation>
    </message>
</context>
<context>
    <name>ui::HelpViewer</name>
    <message>
        <source>Trovalo Help</source>
        <translation>Ajuda do Trovalo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Início</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file could not be opened:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;A ajuda não está disponível&lt;/h2&gt;&lt;p&gt;Não foi possível abrir o arquivo de ajuda:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topic not found&lt;/h2&gt;&lt;p&gt;The help file &lt;tt&gt;%1&lt;/tt&gt; has no topic &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Assunto não encontrado&lt;/h2&gt;&lt;p&gt;O arquivo de ajuda &lt;tt&gt;%1&lt;/tt&gt; não tem o assunto &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Ir para o início&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ui::Label</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Melhor Pontuação</translation>
    </message>
</context>
<context>
    <name>ui::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
</context>
</TS>
